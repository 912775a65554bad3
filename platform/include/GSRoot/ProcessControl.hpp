// GS::ProcessControl: lets a long command ask whether the user broke it off; headless, never.
#pragma once

namespace GS {

class ProcessControl {
public:
	virtual ~ProcessControl ();
	virtual bool BreakTest () { return false; }
};

}
