// Alerts and the automatic closing of dialogs.
#pragma once

#include "GSRoot/UniString.hpp"

constexpr short DG_ERROR       = -1;
constexpr short DG_WARNING     = -2;
constexpr short DG_INFORMATION = -3;

// Shows an alert and answers the chosen button (1 to 3). Headless: the scripted user answers.
short DGAlert (short alertType, const GS::UniString& title, const GS::UniString& message, const GS::UniString& detail,
			   const GS::UniString& button1, const GS::UniString& button2, const GS::UniString& button3);

void DGEnableAutoClose ();
void DGDisableAutoClose ();
bool DGIsAutoCloseEnabled ();
