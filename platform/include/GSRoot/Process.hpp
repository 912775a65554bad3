// GS::Process: a child program started without a shell.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/Exception.hpp"
#include "GSRoot/UniString.hpp"

#include <memory>

namespace GS {

class ProcessException : public Exception {
public:
	using Exception::Exception;
	const char* GetName () const override { return "GS::ProcessException"; }
};

// A copyable handle onto one child; copies share it. An empty process has no child.
class Process {
public:
	Process ();

	bool IsEmpty () const;

	// The arguments reach the program unchanged, one each, after its own file name.
	// Throws ProcessException when the program does not exist or cannot be started.
	static Process Create (const UniString& executable, const Array<UniString>& arguments);

	void WaitFor ();						// until it ends, no limit
	bool WaitFor (UInt32 milliseconds);		// true when it has ended
	bool IsFinished () const;
	// The program's exit status once it has ended; death by a signal gives a non-zero code.
	Int32 GetExitCode () const;
	void Kill ();
	Int32 GetId () const;

	struct Child;

private:
	std::shared_ptr<Child> child;
};

}
