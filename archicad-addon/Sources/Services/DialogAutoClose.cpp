// The dialog auto close setting taken from the environment.
#include "Services/DialogAutoClose.hpp"

#include "DG/DGAlert.hpp"

#include <cstdlib>
#include <cstring>

void ApplyDialogAutoCloseFromEnvironment ()
{
	const char* value = std::getenv ("ORVAK_DIALOG_AUTOCLOSE");
	if (value != nullptr && std::strcmp (value, "true") == 0)
		DGEnableAutoClose ();
}
