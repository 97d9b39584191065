#pragma once

// The keys that press what has the focus (Enter and Space) act once per
// physical press, however long they are held and however busy the machine, and
// Enter presses any focused button as Space does. One filter for the whole
// program, installed by the first control that needs it.
void InstallaTastiera();
