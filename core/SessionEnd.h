#pragma once
// The session ending without the user (a signal): from the call of EndUnattended on, no message
// box is shown, every question is answered No, and the boxes open at that moment are closed
// (answered No), so that the screens close as Exit closes them, without waiting for anyone.

void EndUnattended();
bool Unattended();
