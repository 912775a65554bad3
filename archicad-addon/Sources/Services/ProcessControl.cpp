// Auxiliary programs that the add-on starts and waits for.
#include "Services/ProcessControl.hpp"

#include "GSRoot/Process.hpp"

bool RunAndWait (const GS::UniString& program, const GS::Array<GS::UniString>& arguments)
{
	try {
		GS::Process process = GS::Process::Create (program, arguments);
		if (process.IsEmpty ())
			return false;
		process.WaitFor ();
		return process.GetExitCode () == 0;
	} catch (...) {
		return false;
	}
}
