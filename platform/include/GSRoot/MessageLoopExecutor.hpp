// GS::MessageLoopExecutor: runs tasks later on the host's main loop, posted from any thread.
#pragma once

#include "GSRoot/Runnable.hpp"

#include <functional>
#include <memory>

namespace GS {

class MessageLoopExecutor {
public:
	void Execute (std::shared_ptr<Runnable> task);
	void Execute (std::function<void ()> task);
};

}
