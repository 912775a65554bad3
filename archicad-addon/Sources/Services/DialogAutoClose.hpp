// Turns on Archicad's automatic closing of dialogs when ORVAK_DIALOG_AUTOCLOSE is "true".
#pragma once

void ApplyDialogAutoCloseFromEnvironment ();
