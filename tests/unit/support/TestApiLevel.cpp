// The API level that the add-on code linked into a test process answers: the run's own.
#include "TestRun.hpp"

int BuildArchicadVersion ()
{
	return TestApiLevel ();
}
