// GS::MessageLoopExecutor: tasks posted to the host's main loop.
#include "GSRoot/MessageLoopExecutor.hpp"
#include "StandIn/MainLoop.hpp"

namespace GS {

void MessageLoopExecutor::Execute (std::shared_ptr<Runnable> task)
{
	if (task != nullptr)
		acstub::PostToMainLoop ([task = std::move (task)] { task->Run (); });
}

void MessageLoopExecutor::Execute (std::function<void ()> task)
{
	if (task)
		acstub::PostToMainLoop (std::move (task));
}

}
