// The molecule viewer's program-wide state: the molecule and its texts, the element table, and the view
// settings that outlive one run of the dialog.
#pragma once

#include "molview/pdb_reader_logic.h"
#include "molview/viewer_params_logic.h"

extern MoleculeData Molecule;
extern ViewerParams ViewerElementTable;
// Factor on every atom radius, 1 at program start, kept across runs and files.
extern float AtomSizeFactor;
