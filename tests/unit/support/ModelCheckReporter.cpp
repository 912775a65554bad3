// Linked into every test program: a broken model invariant fails the test that is running, with the
// line that names the step and the invariant, and a test starts with no failure of an earlier one.
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

namespace {

class ModelCheckFailuresOfEachTest : public ::testing::EmptyTestEventListener {
	void OnTestStart (const ::testing::TestInfo&) override { acstub::TakeModelCheckFailures (); }
};

const bool Installed = [] {
	acstub::SetModelCheckReporter ([] (const std::string& line) { ADD_FAILURE () << line; });
	::testing::UnitTest::GetInstance ()->listeners ().Append (new ModelCheckFailuresOfEachTest);
	return true;
}();

}
