// The program's own random generator: values 0..32767, seeded once with 1.
#pragma once

int ProgramRand();
void ProgramSrand(unsigned seed);
