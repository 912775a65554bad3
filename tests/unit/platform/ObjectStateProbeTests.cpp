// The look-up probe of GS::ObjectState: which names code looks up on one watched object.
#include "GSRoot/ObjectState.hpp"

#include <gtest/gtest.h>

#include <thread>

TEST (ObjectStateLookupProbe, RecordsLookUpsOnTheWatchedObjectOnly)
{
	GS::ObjectState parameters;
	parameters.Add ("port", 80);
	parameters.AddObject ("nested").Add ("inner", true);
	GS::ObjectState other;

	std::vector<std::string> names;
	{
		GS::ObjectStateLookupProbe probe (parameters);
		Int32 port = 0;
		parameters.Get ("port", port);
		parameters.Contains ("host");			// a missing name counts: the command asked for it
		parameters.GetType ("flags");
		const GS::ObjectState* nested = parameters.GetObject ("nested");
		nested->Contains ("inner");				// nested objects are not watched
		other.Contains ("elsewhere");
		GS::ObjectState copy = parameters;		// adding to or copying the object is no look-up
		copy.Add ("port", 81);
		names = probe.GetLookedUpNames ();
	}
	EXPECT_EQ (names, (std::vector<std::string> { "port", "host", "flags", "nested" }));

	// Ended probes record nothing; nested probes hand back to the outer one.
	GS::ObjectStateLookupProbe outer (parameters);
	{
		GS::ObjectStateLookupProbe inner (other);
		parameters.Contains ("unseen");
		other.Contains ("seen");
		EXPECT_EQ (inner.GetLookedUpNames (), std::vector<std::string> { "seen" });
	}
	parameters.Contains ("port");
	std::thread ([&] { parameters.Contains ("fromAnotherThread"); }).join ();
	EXPECT_EQ (outer.GetLookedUpNames (), std::vector<std::string> { "port" });
}
