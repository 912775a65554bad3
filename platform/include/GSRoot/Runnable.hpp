// GS::Runnable: a task for a thread or an executor.
#pragma once

namespace GS {

class Runnable {
public:
	virtual ~Runnable ();
	virtual void Run () = 0;
};

}
