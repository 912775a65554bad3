// The browser behind DG::Browser: a headless Chromium driven over its DevTools pipe.
// Internal to acplatform.
#pragma once

#include "DG/DGBrowser.hpp"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace DG {

// The browser process and the two pipes to it: messages are JSON texts ended by a NUL byte.
// One reader thread owns the read end and hands events to the handler on that thread; a caller
// waits for the answer to its own request.
class DevToolsPipe {
public:
	using Json = nlohmann::json;
	using EventHandler = std::function<void (const Json& message)>;

	DevToolsPipe () = default;
	~DevToolsPipe ();
	DevToolsPipe (const DevToolsPipe&) = delete;
	DevToolsPipe& operator= (const DevToolsPipe&) = delete;

	bool Start (const std::string& executable, const std::vector<std::string>& arguments, EventHandler onEvent, std::string& error);
	// Sends a command and waits for its answer; whileWaiting runs between short waits.
	bool Request (const std::string& method, const Json& params, const std::string& sessionId, Json& result, std::string& error,
				  const std::function<void ()>& whileWaiting = {}, std::chrono::milliseconds timeout = std::chrono::seconds (10));
	// Sends a command whose answer nobody waits for; safe from any thread.
	void Post (const std::string& method, const Json& params, const std::string& sessionId);
	bool IsRunning () const;
	// Asks the browser to close, kills it after a short wait, reaps it and joins the reader.
	void Stop ();

private:
	void ReadLoop ();
	bool Write (const std::string& text);
	long NextId () { return ++lastId; }

	pid_t                  pid = -1;
	int                    toBrowser = -1;
	int                    fromBrowser = -1;
	std::thread            reader;
	std::atomic<bool>      stopping { false };
	std::atomic<long>      lastId { 0 };
	EventHandler           onEvent;

	std::mutex             writeMutex;

	mutable std::mutex     answerMutex;
	std::condition_variable answerArrived;
	std::set<long>         awaited;
	std::map<long, Json>   answers;
	bool                   gone = true;
};

class BrowserCore : public std::enable_shared_from_this<BrowserCore> {
public:
	using Json = nlohmann::json;

	BrowserCore () = default;
	~BrowserCore ();

	bool LoadHTML (const std::string& htmlUtf8);
	bool RegisterObject (GS::Ref<JS::Object> object);

	void SetScrollBarsHidden (bool hidden);
	void SetIgnoreCertificateErrors (bool ignore);
	void ClearCookies ();
	void SetZoomLevel (double level);
	void SetViewport (short width, short height);
	void SetNavigationDisabled (bool disabled);

	// Runs the expression in the page as the user's action and gives its (awaited) value as JSON.
	GSErrCode Evaluate (const std::string& expression, std::string& valueJson, std::string& message);
	bool HasPage () const { return pageLoaded; }

private:
	bool EnsureStarted (std::string& error);
	bool SetUpPage (std::string& error);
	bool SessionRequest (const std::string& method, const Json& params, Json* result = nullptr);
	void ApplyObject (const JS::Object& object);
	void OnEvent (const Json& message);		// reader thread
	void RunBinding (const std::string& payload, long contextId);	// main loop

	DevToolsPipe pipe;
	std::string  userDataDir;

	// Main thread only.
	bool                             started = false;
	bool                             pageLoaded = false;
	std::string                      sessionId;
	std::vector<GS::Ref<JS::Object>> objects;
	std::optional<bool>              scrollBarsHidden;
	std::optional<bool>              ignoreCertificateErrors;
	bool                             clearCookiesPending = false;
	std::optional<double>            zoomLevel;
	short                            viewportWidth = 0, viewportHeight = 0;
	long                             loadCount = 0;

	// Shared with the reader thread.
	mutable std::mutex sharedMutex;
	std::string        mainFrameId;
	std::string        pageUrl;
	std::string        pageHtml;
	bool               loadPending = false;
	bool               navigationDisabled = false;
};

// The browser program: ORVAK_CHROMIUM, else the Debian locations; empty when none is there.
std::string FindChromiumExecutable ();

}
