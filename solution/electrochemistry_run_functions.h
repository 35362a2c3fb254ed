// Entry points of the electrochemistry tool and its data editor.
#pragma once

class CWnd;

int RunElectrochemistryDialog(CWnd* parent);
int RunRedoxDataDialog(CWnd* parent);
