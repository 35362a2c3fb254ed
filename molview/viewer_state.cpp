#include "molview/viewer_state.h"

MoleculeData Molecule;
ViewerParams ViewerElementTable;
float AtomSizeFactor = 1.0f;
