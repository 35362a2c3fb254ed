// The chemical database's entry point: menu command 4013 and client-form button 106 call it with their window.
#pragma once

class CWnd;

int RunChemicalDatabaseDialog(CWnd* parent);
