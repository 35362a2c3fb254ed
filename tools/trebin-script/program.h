// Makes the driver run the real program: registers its entry with SetAppEntry. Until the program's shell
// registers one here, trebin-script runs the empty frame.
#pragma once

void RegisterProgram();
