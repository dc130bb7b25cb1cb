#pragma once
// A seam for the tests of work that must survive a killed process: when the environment
// variable TARVOID_FAULT_POINT names a point ("name" for its first passage, "name#N" for the
// N-th), the process ends there at once, as a kill would end it (no clean-up, no commit).

// Ends the process when TARVOID_FAULT_POINT names this passage of Name; otherwise nothing.
void FaultPoint(const char *Name);
