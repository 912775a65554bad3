// GS::Process: a child program started without a shell.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/BinaryChannel.hpp"
#include "GSRoot/Exception.hpp"
#include "GSRoot/UniString.hpp"

#include <memory>

namespace GS {

class ProcessException : public Exception {
public:
	using Exception::Exception;
	const char* GetName () const override { return "GS::ProcessException"; }
};

// A copyable handle onto one child; copies share it, and any thread may use it. An empty
// process has no child. A child whose last handle goes while it runs keeps running and is
// reaped once it has ended.
class Process {
public:
	Process ();

	bool IsEmpty () const;

	// The arguments reach the program unchanged, one each, after its own file name.
	// Throws ProcessException when the program does not exist or cannot be started. A fault
	// injected into "GS::Process::Create" throws too; its code 1 answers an empty process instead.
	// Without capture the child's output goes to the host's standard error.
	static Process Create (const UniString& executable, const Array<UniString>& arguments);
	// With capture the child's standard output and standard error each go to a pipe of their
	// own, read through the channels below.
	static Process Create (const UniString& executable, const Array<UniString>& arguments, bool captureOutput);

	void WaitFor ();						// until it ends, no limit
	bool WaitFor (UInt32 milliseconds);		// true when it has ended
	bool IsFinished () const;
	// The program's exit status once it has ended; death by a signal gives a non-zero code.
	Int32 GetExitCode () const;
	void Kill ();
	Int32 GetId () const;

	// The read ends of the pipes; a process without capture (or an empty one) has channels that
	// hold nothing. The channels live as long as a handle onto the child does.
	IBinaryChannel& GetStandardOutputChannel ();
	IBinaryChannel& GetStandardErrorChannel ();

	struct Child;

private:
	std::shared_ptr<Child> child;
};

}
