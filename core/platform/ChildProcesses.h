#pragma once
// Programs that TarvoID starts (an editor on a text file, the service manager's listing) must not
// inherit its open files. The embedded database engine opens the database file without
// close-on-exec; a child that keeps that descriptor keeps the engine's lock on the file after
// TarvoID has ended, and neither TarvoID nor tarvoid-cli can open the database until the child
// ends.

// Marks every open descriptor above standard error close-on-exec, so that no program started
// afterwards inherits it. Call it just before starting a program (the engine may have opened
// more files since the last call). Does nothing where the platform has no such descriptors.
void KeepFilesFromChildren();
