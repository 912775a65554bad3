// The debug channel goes to standard error, as a debugger's console shows it, marked as the
// host's own so it is not taken for the report window; it keeps its latest lines for tests.
#include "GSRoot/GSDebug.hpp"
#include "StandIn/DebugOutput.hpp"
#include "StandIn/HostLines.hpp"

#include <cstdio>
#include <deque>
#include <mutex>

namespace {

// A peer that keeps failing writes a line per attempt: the channel must not grow without end.
constexpr size_t KeptLines = 1000;

struct DebugChannel {
	std::mutex              mutex;
	std::deque<std::string> lines;
};

DebugChannel& TheChannel ()
{
	static DebugChannel channel;
	return channel;
}

}

void DBPrint (const GS::UniString& text)
{
	const std::string line = text.ToUTF8 ();
	DebugChannel& channel = TheChannel ();
	std::lock_guard lock (channel.mutex);
	std::fprintf (stderr, "%s%s\n", acstub::HostLinePrefix, line.c_str ());
	channel.lines.push_back (line);
	if (channel.lines.size () > KeptLines)
		channel.lines.pop_front ();
}

namespace acstub {

std::vector<std::string> GetDebugOutput ()
{
	DebugChannel& channel = TheChannel ();
	std::lock_guard lock (channel.mutex);
	return { channel.lines.begin (), channel.lines.end () };
}

void ClearDebugOutput ()
{
	DebugChannel& channel = TheChannel ();
	std::lock_guard lock (channel.mutex);
	channel.lines.clear ();
}

}
