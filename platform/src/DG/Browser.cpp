// DG::Browser: a headless Chromium shows the page; the page's calls of registered JavaScript
// objects reach their C++ handlers on the host's main loop.
#include "DG/BrowserCore.hpp"
#include "DG/DGState.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/MainLoop.hpp"
#include "StandIn/State.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include <unistd.h>

namespace DG {

namespace {

using BrowserJson = nlohmann::json;

// Each page is served under a name of its own, so that a load is always a fresh document.
constexpr const char* BrowserPageBase = "https://script-ui.invalid/";
// The one binding every registered object's functions call through.
constexpr const char* BrowserBindingName = "__orvakJsBridge";

// Unset and empty both count as off. The environment is read again at each call, so nothing is
// cached between the main thread and the reader thread, which both log.
bool BrowserLogging ()
{
	const char* log = std::getenv ("ORVAK_CHROMIUM_LOG");
	return log != nullptr && *log != '\0';
}

void BrowserLog (const std::string& text)
{
	if (BrowserLogging ())
		std::fprintf (stderr, "[browser] %s\n", text.c_str ());
}

// Turns three bytes at a time into four digits, then pads the tail with '='. The reserve rounds up
// to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters. Fetch.fulfillRequest takes its
// body in this form.
std::string BrowserBase64 (const std::string& bytes)
{
	static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
	std::string result;
	result.reserve ((bytes.size () + 2) / 3 * 4);
	size_t i = 0;
	for (; i + 2 < bytes.size (); i += 3) {
		// The casts matter where char is signed: a byte such as 0xE9 would otherwise widen to a
		// negative number and set the bits of its neighbours.
		const unsigned v = (static_cast<unsigned char> (bytes[i]) << 16) | (static_cast<unsigned char> (bytes[i + 1]) << 8) | static_cast<unsigned char> (bytes[i + 2]);
		result += { digits[(v >> 18) & 63], digits[(v >> 12) & 63], digits[(v >> 6) & 63], digits[v & 63] };
	}
	// One byte left over fills two digits and two left over fill three. The single byte "A" (0x41)
	// becomes 0x410000, whose top two groups of six bits are both 16, so the result is "QQ==".
	if (i + 1 == bytes.size ()) {
		const unsigned v = static_cast<unsigned char> (bytes[i]) << 16;
		result += { digits[(v >> 18) & 63], digits[(v >> 12) & 63], '=', '=' };
	} else if (i + 2 == bytes.size ()) {
		const unsigned v = (static_cast<unsigned char> (bytes[i]) << 16) | (static_cast<unsigned char> (bytes[i + 1]) << 8);
		result += { digits[(v >> 18) & 63], digits[(v >> 12) & 63], digits[(v >> 6) & 63], '=' };
	}
	return result;
}

// Gives a quoted literal that can be pasted into script text. Everything outside ASCII is escaped,
// so line separators such as U+2028 can't disturb the source, and invalid UTF-8 is replaced
// instead of making dump throw.
std::string BrowserJsString (const std::string& utf8)
{
	return BrowserJson (utf8).dump (-1, ' ', true, BrowserJson::error_handler_t::replace);
}

// The page side of the bridge: a call packs its first argument with its kind and waits for the
// host to resolve the promise by its number.
constexpr const char* BrowserBridgeSource = R"JS(
(() => {
	if (Object.prototype.hasOwnProperty.call (window, "__orvakJsCall")) return;
	const pending = new Map ();
	let last = 0;
	const describe = (args) => {
		if (args.length === 0) return { k: "n" };
		const a = args[0];
		if (a === undefined || a === null) return { k: "n" };
		switch (typeof a) {
			case "string": return { k: "s", v: a };
			case "boolean": return { k: "b", v: a };
			case "number":
				if (Number.isInteger (a) && a >= -2147483648 && a <= 2147483647) return { k: "i", v: a };
				return { k: "d", v: Number.isFinite (a) ? a : String (a) };
			default: return { k: Array.isArray (a) ? "a" : "o" };
		}
	};
	Object.defineProperty (window, "__orvakJsCall", { value: (o, f, args) => new Promise ((resolve) => {
		const c = ++last;
		pending.set (c, resolve);
		window.__orvakJsBridge (JSON.stringify ({ o: o, f: f, c: c, a: describe (args) }));
	}) });
	Object.defineProperty (window, "__orvakJsResolve", { value: (c, v) => {
		const resolve = pending.get (c);
		if (resolve) { pending.delete (c); resolve (v); }
	} });
}) ();
)JS";

// Builds the script that defines one registered object in the page. The bridge source leads each
// such script; its own check for __orvakJsCall makes the second and later runs in a document do
// nothing, so objects can be applied in whatever order. The functions return the bridge's promise,
// never a direct value.
std::string BrowserObjectSource (const JS::Object& object)
{
	const std::string name = BrowserJsString (object.GetName ().ToUTF8 ());
	std::ostringstream source;
	source << BrowserBridgeSource << "window[" << name << "] = {";
	bool first = true;
	for (const GS::Ref<JS::Base>& item : object.GetItemArray ()) {
		const GS::Ref<JS::Function> function = GS::DynamicCast<JS::Function> (item);
		if (function == nullptr)
			continue;
		const std::string functionName = BrowserJsString (function->GetName ().ToUTF8 ());
		// The comma goes before each function but the first, and the flag changes only once a
		// function has been written, so skipped items leave no stray comma.
		source << (first ? "" : ",") << "\n\t" << functionName << ": function (...args) { return window.__orvakJsCall (" << name << ", "
			   << functionName << ", args); }";
		first = false;
	}
	source << "\n};\n";
	return source.str ();
}

// The host side of the page's describe (): the kind picks the type, and the value must fit the
// kind. A missing kind, an unknown kind or a value that doesn't fit gives a null reference, the
// same as a call without an argument.
GS::Ref<JS::Base> BrowserArgumentOf (const BrowserJson& described)
{
	const std::string kind = described.value ("k", std::string ("n"));
	const BrowserJson value = described.contains ("v") ? described["v"] : BrowserJson ();
	if (kind == "s" && value.is_string ())
		return GS::Ref<JS::Base> (new JS::Value (GS::UniString (value.get<std::string> ())));
	if (kind == "b" && value.is_boolean ())
		return GS::Ref<JS::Base> (new JS::Value (value.get<bool> ()));
	// The bridge sends "i" only for whole numbers within the 32-bit range, so the cast keeps its
	// calls' values intact. 3000000000 is whole but too large, so it comes as "d" and becomes a
	// double.
	if (kind == "i" && value.is_number_integer ())
		return GS::Ref<JS::Base> (new JS::Value (static_cast<Int32> (value.get<long long> ())));
	if (kind == "d" && value.is_number ())
		return GS::Ref<JS::Base> (new JS::Value (value.get<double> ()));
	// JSON has no infinities or NaN, so the page sends their names as text. Text other than the
	// two infinities is read as NaN.
	if (kind == "d" && value.is_string ()) {
		const std::string text = value.get<std::string> ();
		const double number = text == "Infinity" ? HUGE_VAL : text == "-Infinity" ? -HUGE_VAL : std::nan ("");
		return GS::Ref<JS::Base> (new JS::Value (number));
	}
	// The page sends only the kind for arrays and objects, so the handler gets an empty one: it
	// can tell the type but not the contents.
	if (kind == "a")
		return GS::Ref<JS::Base> (new JS::Array ());
	if (kind == "o")
		return GS::Ref<JS::Base> (new JS::Object ());
	return GS::Ref<JS::Base> ();
}

// The way back: writes a handler's result as JavaScript source, which RunBinding places inside its
// call of __orvakJsResolve. A null reference becomes undefined; arrays and objects go over as
// empty literals, as they do for arguments.
std::string BrowserLiteralOf (const GS::Ref<JS::Base>& value)
{
	if (value == nullptr)
		return "undefined";
	if (const GS::Ref<JS::Value> plain = GS::DynamicCast<JS::Value> (value); plain != nullptr) {
		switch (plain->GetType ()) {
			case JS::Value::BOOL:		return plain->GetBool () ? "true" : "false";
			case JS::Value::INTEGER:	return std::to_string (plain->GetInteger ());
			case JS::Value::DOUBLE: {
				const double number = plain->GetDouble ();
				// dump () would write null for a number that isn't finite, so these are spelled as
				// JavaScript names first.
				if (std::isnan (number))
					return "NaN";
				if (std::isinf (number))
					return number > 0 ? "Infinity" : "-Infinity";
				return BrowserJson (number).dump ();
			}
			case JS::Value::STRING:		return BrowserJsString (plain->GetString ().ToUTF8 ());
			default:					return "undefined";
		}
	}
	if (GS::DynamicCast<JS::Array> (value) != nullptr)
		return "[]";
	return "({})";
}

// Prefers the host's own temporary folder, but only when a data folder is set and the folder
// exists; then the system's, then /tmp. The error codes keep a missing folder from throwing.
std::string BrowserTemporaryFolder ()
{
	std::string folder = acstub::GetDataFolder ().empty () ? std::string () : acstub::GetSpecialFolder ("Temporary");
	std::error_code ec;
	if (folder.empty () || !std::filesystem::is_directory (folder, ec))
		folder = std::filesystem::temp_directory_path (ec).string ();
	return folder.empty () ? std::string ("/tmp") : folder;
}

}

// A non-empty ORVAK_CHROMIUM decides alone: if it names something that can't be executed, the
// result is empty and the usual locations are not tried.
std::string FindChromiumExecutable ()
{
	if (const char* chosen = std::getenv ("ORVAK_CHROMIUM"); chosen != nullptr && *chosen != '\0')
		return access (chosen, X_OK) == 0 ? std::string (chosen) : std::string ();
	for (const char* candidate : { "/usr/bin/chromium-headless-shell", "/usr/lib/chromium/chromium-headless-shell" })
		if (access (candidate, X_OK) == 0)
			return candidate;
	return {};
}

// ---- BrowserCore --------------------------------------------------------------------------------

BrowserCore::~BrowserCore ()
{
	// The pipe must stop first. Its reader thread calls OnEvent on this object, and the browser
	// uses the profile folder until it has ended.
	pipe.Stop ();
	if (!userDataDir.empty ()) {
		std::error_code ec;
		std::filesystem::remove_all (userDataDir, ec);
	}
}

// Sends a command to the attached page and blocks until the answer comes or the pipe's default
// timeout passes. A failure is logged and leaves *result untouched. It must not be called on the
// reader thread, which would then be waiting for an answer that only it can read; OnEvent posts
// instead.
bool BrowserCore::SessionRequest (const std::string& method, const Json& params, Json* result)
{
	Json answer;
	std::string error;
	if (!pipe.Request (method, params, sessionId, answer, error)) {
		BrowserLog (error);
		return false;
	}
	if (result != nullptr)
		*result = std::move (answer);
	return true;
}

// Starts the browser on first need and does nothing while it runs. Settings and objects given
// earlier are held in the fields and applied once the page session exists, so callers may
// configure the browser before the first load.
bool BrowserCore::EnsureStarted (std::string& error)
{
	if (started && pipe.IsRunning ())
		return true;
	if (started) {
		// The browser went away (crashed or was killed): start a new one with everything applied again.
		pipe.Stop ();
		// With both flags down, the setters only record, Evaluate reports that no page is loaded,
		// and ApplyObject registers its scripts without running them in the new blank page.
		started = false;
		pageLoaded = false;
	}
	const std::string executable = FindChromiumExecutable ();
	if (executable.empty ()) {
		error = "no Chromium found (set ORVAK_CHROMIUM or install chromium-headless-shell)";
		return false;
	}
	// The folder is made once and kept over a restart, so the new process gets the same profile.
	// mkdtemp writes the final name over the X's, hence the modifiable string.
	if (userDataDir.empty ()) {
		std::string pattern = (std::filesystem::path (BrowserTemporaryFolder ()) / "orvak-browser-XXXXXX").string ();
		if (mkdtemp (pattern.data ()) == nullptr) {
			error = "cannot make the browser's profile folder";
			return false;
		}
		userDataDir = pattern;
	}
	std::vector<std::string> arguments = { "--remote-debugging-pipe", "--user-data-dir=" + userDataDir, "--disable-gpu", "--no-first-run",
										   "--disable-background-networking" };
	if (geteuid () == 0)
		arguments.push_back ("--no-sandbox");		// Chromium refuses to run sandboxed as root
	arguments.push_back ("about:blank");

	// The handler holds a bare this and runs on the reader thread; the destructor's pipe.Stop ()
	// is what keeps the pointer valid.
	if (!pipe.Start (executable, arguments, [this] (const Json& message) { OnEvent (message); }, error))
		return false;
	// SetUpPage can fail after it has set started, so the flag is taken back here and the next
	// load begins from scratch.
	if (!SetUpPage (error)) {
		pipe.Stop ();
		started = false;
		return false;
	}
	// From here started is true, so the setters that only recorded before now send. Each is handed
	// its own stored value, and ClearCookies drops its pending flag. Zoom is missing because it
	// needs a loaded page: LoadHTML applies it.
	SetViewport (viewportWidth, viewportHeight);
	if (scrollBarsHidden.has_value ())
		SetScrollBarsHidden (*scrollBarsHidden);
	if (ignoreCertificateErrors.has_value ())
		SetIgnoreCertificateErrors (*ignoreCertificateErrors);
	if (clearCookiesPending)
		ClearCookies ();
	return true;
}

// Attaches to a page and prepares it. The binding, the objects' scripts and the interception of
// documents must all be in place before the first navigation, or the first page would load without
// them.
bool BrowserCore::SetUpPage (std::string& error)
{
	Json targets;
	if (!pipe.Request ("Target.getTargets", Json::object (), {}, targets, error))
		return false;
	std::string targetId;
	for (const Json& target : targets.value ("targetInfos", Json::array ()))
		if (target.value ("type", std::string ()) == "page") {
			targetId = target.value ("targetId", std::string ());
			break;
		}
	// The about:blank argument normally gives a page target to use; one is created only if none is
	// listed.
	if (targetId.empty ()) {
		Json created;
		if (!pipe.Request ("Target.createTarget", { { "url", "about:blank" } }, {}, created, error))
			return false;
		targetId = created.value ("targetId", std::string ());
	}
	// With flatten, the page's messages travel over the same pipe marked with a session id, which
	// is why requests and events carry one.
	Json attached;
	if (!pipe.Request ("Target.attachToTarget", { { "targetId", targetId }, { "flatten", true } }, {}, attached, error))
		return false;
	sessionId = attached.value ("sessionId", std::string ());
	{
		// A page target's main frame carries the target's id.
		std::lock_guard lock (sharedMutex);
		mainFrameId = targetId;
	}
	started = true;

	bool ready = SessionRequest ("Page.enable", Json::object ()) && SessionRequest ("Runtime.enable", Json::object ()) &&
				 SessionRequest ("Runtime.addBinding", { { "name", BrowserBindingName } });
	// Objects registered before the start, or before a restart, reach the browser here. A script
	// that fails to register is logged but doesn't make the set-up fail.
	for (const GS::Ref<JS::Object>& object : objects)
		ApplyObject (*object);
	// Only requests for documents are paused, before they are sent; scripts, images and the like
	// go their normal way. OnEvent must answer each paused request, since the browser holds it
	// until then.
	ready = ready && SessionRequest ("Fetch.enable", { { "patterns", Json::array ({ { { "urlPattern", "*" }, { "resourceType", "Document" }, { "requestStage", "Request" } } }) } });
	if (!ready)
		error = "the browser refused to set up the page";
	return ready;
}

// The registered script runs in each new document ahead of the page's own scripts, so those can
// already use the object.
void BrowserCore::ApplyObject (const JS::Object& object)
{
	const std::string source = BrowserObjectSource (object);
	SessionRequest ("Page.addScriptToEvaluateOnNewDocument", { { "source", source } });
	// The page already shown gets it too.
	if (pageLoaded)
		SessionRequest ("Runtime.evaluate", { { "expression", source } });
}

// The object is kept even when no browser runs; SetUpPage applies it later. Registering a second
// object under one name keeps both: the later script replaces window[name], and RunBinding
// likewise takes the last match. True means the object was accepted, not that the script has
// arrived.
bool BrowserCore::RegisterObject (GS::Ref<JS::Object> object)
{
	if (object == nullptr)
		return false;
	objects.push_back (object);
	if (started && pipe.IsRunning ())
		ApplyObject (*object);
	return true;
}

// Shows HTML that is held in memory: the text is stored under a new URL, the page is sent to that
// URL, and OnEvent answers the paused request with the text. It blocks while it waits for the
// document.
bool BrowserCore::LoadHTML (const std::string& htmlUtf8)
{
	std::string error;
	if (!EnsureStarted (error)) {
		BrowserLog (error);
		// With logging on, the line above has already written the reason; otherwise it is written
		// here, so a failed start is reported either way.
		if (!BrowserLogging ())
			std::fprintf (stderr, "The browser could not start: %s\n", error.c_str ());
		return false;
	}
	std::string url;
	{
		// Stored before Page.navigate is sent, because the reader thread may get the paused
		// request before the navigate call returns. The counter makes the first name end in 1, the
		// next in 2. loadPending marks the load as the host's own, which passes even when
		// navigation is disabled.
		std::lock_guard lock (sharedMutex);
		url = BrowserPageBase + std::to_string (++loadCount);
		pageUrl = url;
		pageHtml = htmlUtf8;
		loadPending = true;
	}
	Json navigated;
	// A navigation that fails can still be answered as a successful command, with errorText in the
	// result, so both are checked.
	const bool navigatedOk = SessionRequest ("Page.navigate", { { "url", url } }, &navigated) && !navigated.contains ("errorText");
	if (!navigatedOk) {
		// Left set, the flag would let a later request by the page for this URL pass as the host's
		// load.
		std::lock_guard lock (sharedMutex);
		loadPending = false;
		return false;
	}
	pageLoaded = true;
	// Wait until the new document has loaded, so that what comes next meets the page itself.
	const std::string loadedExpression =
		"new Promise ((resolve) => { if (document.readyState === 'complete') resolve (location.href);"
		" else addEventListener ('load', () => resolve (location.href), { once: true }); })";
	// The first tries may still meet the previous document, whose address differs, or lose their
	// context to the navigation; both lead to another try. The pauses add up to at most 50 * 20 ms
	// = 1 s, besides the time of the requests. Running out of tries does not make the load fail.
	for (int attempt = 0; attempt < 50; ++attempt) {
		Json loaded;
		if (SessionRequest ("Runtime.evaluate", { { "expression", loadedExpression }, { "awaitPromise", true }, { "returnByValue", true } }, &loaded) &&
			!loaded.contains ("exceptionDetails") && loaded["result"].value ("value", std::string ()) == url)
			break;
		if (!pipe.IsRunning ())
			return false;
		usleep (20000);
	}
	// The factor is sent again after each load, and this is also where a level set before the
	// first page takes effect.
	if (zoomLevel.has_value ())
		SetZoomLevel (*zoomLevel);
	return true;
}

// Recorded before it is sent, like the settings below, so that EnsureStarted can apply it to a
// browser started later.
void BrowserCore::SetScrollBarsHidden (bool hidden)
{
	scrollBarsHidden = hidden;
	if (started)
		SessionRequest ("Emulation.setScrollbarsHidden", { { "hidden", hidden } });
}

void BrowserCore::SetIgnoreCertificateErrors (bool ignore)
{
	ignoreCertificateErrors = ignore;
	if (started)
		SessionRequest ("Security.setIgnoreCertificateErrors", { { "ignore", ignore } });
}

void BrowserCore::ClearCookies ()
{
	// Without a browser the request is remembered for EnsureStarted; with one, the flag is cleared
	// and the command goes out at once.
	clearCookiesPending = !started;
	if (started)
		SessionRequest ("Network.clearBrowserCookies", Json::object ());
}

void BrowserCore::SetZoomLevel (double level)
{
	// Zero, negative and non-finite levels are ignored and the earlier level stays in force.
	if (!std::isfinite (level) || level <= 0.0)
		return;
	zoomLevel = level;
	if (started && pageLoaded)
		SessionRequest ("Emulation.setPageScaleFactor", { { "pageScaleFactor", level } });
}

// A width or height of zero or less removes the override, so the browser falls back to its own
// size. The numbers are stored in either case, for the next start.
void BrowserCore::SetViewport (short width, short height)
{
	viewportWidth = width;
	viewportHeight = height;
	if (!started)
		return;
	if (width > 0 && height > 0)
		SessionRequest ("Emulation.setDeviceMetricsOverride", { { "width", width }, { "height", height }, { "deviceScaleFactor", 1 }, { "mobile", false } });
	else
		SessionRequest ("Emulation.clearDeviceMetricsOverride", Json::object ());
}

void BrowserCore::SetNavigationDisabled (bool disabled)
{
	// No command is needed: OnEvent reads the flag on the reader thread when the next document is
	// requested.
	std::lock_guard lock (sharedMutex);
	navigationDisabled = disabled;
}

// Runs on the reader thread, so it may only post, never wait for an answer, and it keeps off the
// main thread's fields: the session comes from the message, not from sessionId.
void BrowserCore::OnEvent (const Json& message)
{
	const std::string method = message.value ("method", std::string ());
	const std::string session = message.value ("sessionId", std::string ());
	const Json params = message.contains ("params") ? message["params"] : Json::object ();
	if (method == "Fetch.requestPaused") {
		const std::string requestId = params.value ("requestId", std::string ());
		const std::string url = params.contains ("request") ? params["request"].value ("url", std::string ()) : std::string ();
		const std::string frameId = params.value ("frameId", std::string ());
		enum class Answer { Serve, Refuse, Pass } answer = Answer::Pass;
		std::string html;
		{
			// The lock covers only the decision and the copy of the text; encoding and sending
			// happen outside it, so the main thread isn't held up.
			std::lock_guard lock (sharedMutex);
			const bool mainFrame = frameId == mainFrameId;
			// The host's load is served in any case, and a reload of the same page only while
			// navigation is allowed. With navigation disabled, location.reload () asks for pageUrl
			// with loadPending already false, so it falls to the next branch and is refused.
			// Requests of subframes pass either way.
			if (mainFrame && url == pageUrl && (loadPending || !navigationDisabled)) {
				answer = Answer::Serve;
				html = pageHtml;
				loadPending = false;
			} else if (mainFrame && navigationDisabled) {
				answer = Answer::Refuse;
			}
		}
		if (answer == Answer::Serve)
			pipe.Post ("Fetch.fulfillRequest", { { "requestId", requestId }, { "responseCode", 200 },
					   { "responseHeaders", Json::array ({ { { "name", "Content-Type" }, { "value", "text/html; charset=utf-8" } },
														   { { "name", "Cache-Control" }, { "value", "no-store" } } }) },
					   { "body", BrowserBase64 (html) } }, session);
		else if (answer == Answer::Refuse)
			pipe.Post ("Fetch.failRequest", { { "requestId", requestId }, { "errorReason", "Aborted" } }, session);
		else
			pipe.Post ("Fetch.continueRequest", { { "requestId", requestId } }, session);
		return;
	}
	if (method == "Runtime.bindingCalled" && params.value ("name", std::string ()) == BrowserBindingName) {
		// Handlers belong on the main loop, so the call is queued. The weak pointer lets the
		// browser end before the task runs; once locked, it keeps this object alive until the
		// handler has returned, even if the handler removes the browser's item.
		std::weak_ptr<BrowserCore> weak = weak_from_this ();
		std::string payload = params.value ("payload", std::string ());
		const long contextId = params.value ("executionContextId", 0L);
		acstub::PostToMainLoop ([weak, payload = std::move (payload), contextId] {
			if (std::shared_ptr<BrowserCore> self = weak.lock ())
				self->RunBinding (payload, contextId);
		});
		return;
	}
	// Values are written as JSON, so console.log ("a", 1) gives console.log: "a" 1; arguments
	// without a value show their description.
	if (method == "Runtime.consoleAPICalled" && BrowserLogging ()) {
		std::string text;
		for (const Json& argument : params.value ("args", Json::array ()))
			text += (text.empty () ? "" : " ") + (argument.contains ("value") ? argument["value"].dump () : argument.value ("description", std::string ()));
		BrowserLog ("console." + params.value ("type", std::string ()) + ": " + text);
	}
}

// Finds the handler by object and function name, calls it and resolves the page's promise with the
// result.
void BrowserCore::RunBinding (const std::string& payload, long contextId)
{
	// Exceptions are off, so text that isn't JSON gives a discarded value, which fails the
	// is_object test. The call number must be an integer because it is written into a script
	// further down.
	const Json call = Json::parse (payload, nullptr, false);
	if (!call.is_object () || !call.contains ("c") || !call["c"].is_number_integer ())
		return;		// not a call the bridge made: the page wrote it itself
	const std::string objectName = call.value ("o", std::string ());
	const std::string functionName = call.value ("f", std::string ());
	GS::Ref<JS::Function> function;
	for (const GS::Ref<JS::Object>& object : objects)
		if (object->GetName ().ToUTF8 () == objectName)
			for (const GS::Ref<JS::Base>& item : object->GetItemArray ())
				if (GS::Ref<JS::Function> candidate = GS::DynamicCast<JS::Function> (item); candidate != nullptr && candidate->GetName ().ToUTF8 () == functionName)
					function = candidate;
	GS::Ref<JS::Base> value;
	// An unknown name skips the call but still answers, so the page's promise resolves with
	// undefined instead of staying open.
	if (function != nullptr) {
		// The conversion of the argument is covered too: value () throws when "k" is present but
		// isn't a string.
		try {
			value = function->Call (BrowserArgumentOf (call.contains ("a") && call["a"].is_object () ? call["a"] : Json::object ()));
		} catch (...) {
			value = GS::Ref<JS::Base> ();		// a failing handler leaves the page's promise resolved with undefined
		}
	}
	if (!pipe.IsRunning ())
		return;
	// Call 3 with the result true becomes a call of __orvakJsResolve with (3, true); the test in
	// front makes it harmless in a document without the bridge.
	Json params = { { "expression", "window.__orvakJsResolve && window.__orvakJsResolve (" + call["c"].dump () + ", " + BrowserLiteralOf (value) + ")" } };
	// Calls are numbered per document, so number 3 can exist in two frames at once. The context id
	// brings the answer to the one that asked.
	if (contextId != 0)
		params["contextId"] = contextId;
	pipe.Post ("Runtime.evaluate", params, sessionId);
}

// Runs on the main thread and handles queued tasks before, during and after the expression.
// valueJson is set only on success and message only on failure.
GSErrCode BrowserCore::Evaluate (const std::string& expression, std::string& valueJson, std::string& message)
{
	if (!pageLoaded) {
		message = "The browser has no page loaded.";
		return APIERR_GENERAL;
	}
	if (!pipe.IsRunning ()) {
		message = "The browser has gone.";
		return APIERR_GENERAL;
	}
	// What the page asked for before (the page-loaded call, say) happens before the user acts.
	acstub::RunPendingTasks ();
	Json answer;
	std::string error;
	// Without this, an expression that awaits a registered function could not finish: its promise
	// is resolved by RunBinding, which is a main-loop task, while this thread sits waiting in
	// Request.
	const auto pump = [] { acstub::RunPendingTasks (); };
	if (!pipe.Request ("Runtime.evaluate", { { "expression", expression }, { "userGesture", true }, { "awaitPromise", true }, { "returnByValue", true } },
					   sessionId, answer, error, pump)) {
		message = "The browser could not run the expression: " + error;
		return APIERR_GENERAL;
	}
	// A round trip, so that every call the action made of the page's objects has arrived; then they run.
	Json flushed;
	pipe.Request ("Runtime.evaluate", { { "expression", "0" } }, sessionId, flushed, error, pump);
	acstub::RunPendingTasks ();
	// Looked at only after the flush, so calls made before the page threw still reach their
	// handlers.
	if (answer.contains ("exceptionDetails")) {
		const Json& details = answer["exceptionDetails"];
		// The general text is the fallback; the exception's own description, where there is one,
		// says more.
		std::string description = details.value ("text", std::string ("exception"));
		if (details.contains ("exception") && details["exception"].contains ("description"))
			description = details["exception"].value ("description", description);
		message = "The page threw: " + description;
		return APIERR_GENERAL;
	}
	const Json& result = answer.contains ("result") ? answer["result"] : Json::object ();
	// The value stays JSON, so a string keeps its quotes. An undefined result carries no value and
	// is given as null.
	valueJson = result.contains ("value") ? result["value"].dump () : std::string ("null");
	return NoError;
}

// ---- BrowserBase --------------------------------------------------------------------------------

BrowserBase::BrowserBase (Panel& panel, short index) : Item (panel, index)
{
	// Shared ownership is required, since OnEvent calls weak_from_this ().
	core = std::make_shared<BrowserCore> ();
	if (ItemState* item = panel.State ().FindItem (index)) {
		core->SetViewport (item->width, item->height);
		// The callback lives in the item's state, so it holds the browser weakly and can't prolong
		// its life.
		std::weak_ptr<BrowserCore> weak = core;
		item->resized = [weak] (ItemState& resized) {
			if (std::shared_ptr<BrowserCore> browser = weak.lock ())
				browser->SetViewport (resized.width, resized.height);
		};
	}
}

BrowserBase::~BrowserBase ()
{
	if (ItemState* item = panel->State ().FindItem (index))
		item->resized = nullptr;
	core.reset ();		// the browser ends with its item
}

void BrowserBase::SetScrollBarVisibility (bool visible)
{
	// acstub::Call comes first, and the core changes only when it returns NoError; the setters
	// below that reach the core follow the same order. The sense is turned round here: visible
	// true means hidden false.
	if (acstub::Call ("DG::Browser::SetScrollBarVisibility", visible ? "true" : "false") == NoError)
		core->SetScrollBarsHidden (!visible);
}

void BrowserBase::SetContextMenuMode (short mode)
{
	// Headless, there is no menu to show or suppress: the mode is recorded only.
	acstub::Call ("DG::Browser::SetContextMenuMode", std::to_string (mode));
}

void BrowserBase::DisableNavigation (bool disabled)
{
	if (acstub::Call ("DG::Browser::DisableNavigation", disabled ? "true" : "false") == NoError)
		core->SetNavigationDisabled (disabled);
}

void BrowserBase::SetAllowSelfSignedCertificates (bool allow)
{
	if (acstub::Call ("DG::Browser::SetAllowSelfSignedCertificates", allow ? "true" : "false") == NoError)
		core->SetIgnoreCertificateErrors (allow);
}

void BrowserBase::DeleteAllCookies ()
{
	if (acstub::Call ("DG::Browser::DeleteAllCookies") == NoError)
		core->ClearCookies ();
}

void BrowserBase::EnableZoom (bool enabled)
{
	// The protocol has no switch for the user's zooming: recorded only.
	acstub::Call ("DG::Browser::EnableZoom", enabled ? "true" : "false");
}

void BrowserBase::SetZoomLevel (double level)
{
	// The text has the stream's default six significant digits, so 1.23456789 is passed to
	// acstub::Call as 1.23457, while the core gets the full number.
	std::ostringstream text;
	text << level;
	if (acstub::Call ("DG::Browser::SetZoomLevel", text.str ()) == NoError)
		core->SetZoomLevel (level);
}

}

// ---- JavascriptEngine ---------------------------------------------------------------------------

JavascriptEngine::JavascriptEngine () = default;
JavascriptEngine::~JavascriptEngine () = default;

bool JavascriptEngine::LoadHTML (const GS::UniString& htmlText)
{
	const std::string html = htmlText.ToUTF8 ();
	if (acstub::Call ("DG::Browser::LoadHTML", html) != NoError)
		return false;
	return core != nullptr && core->LoadHTML (html);
}

bool JavascriptEngine::RegisterAsynchJSObject (GS::Ref<JS::Object> object)
{
	// A null object is still reported, with an empty name, and is then turned down by
	// RegisterObject.
	if (acstub::Call ("DG::Browser::RegisterAsynchJSObject", object != nullptr ? object->GetName ().ToUTF8 () : std::string ()) != NoError)
		return false;
	return core != nullptr && core->RegisterObject (std::move (object));
}

// ---- the host's view ----------------------------------------------------------------------------

namespace acstub {

// Finds the palette by its resource id, then its browser, and runs the expression there. If
// several live palettes share the id, the last in the list is used; within a palette it is the
// first browser item. A missing palette and a missing browser both give APIERR_BADID, told apart
// by the message.
GSErrCode EvaluateInBrowser (short resId, const std::string& expression, std::string& valueJson, std::string& message)
{
	DG::Panel* palette = nullptr;
	{
		std::lock_guard lock (TheApp ().mutex);
		for (DG::Panel* candidate : TheApp ().livePalettes)
			if (candidate->State ().resId == resId)
				palette = candidate;
	}
	if (palette == nullptr) {
		message = "No palette " + std::to_string (resId) + " has been made.";
		return APIERR_BADID;
	}
	std::shared_ptr<DG::BrowserCore> browser;
	for (DG::ItemState& item : palette->State ().items)
		if (DG::BrowserBase* found = dynamic_cast<DG::BrowserBase*> (item.item); found != nullptr && browser == nullptr)
			browser = found->StandInCore ();
	if (browser == nullptr) {
		message = "Palette " + std::to_string (resId) + " has no browser.";
		return APIERR_BADID;
	}
	return browser->Evaluate (expression, valueJson, message);
}

}

namespace acstub {

// Gives the host the same choice that EnsureStarted makes, so an empty result means that a load
// could not start a browser.
std::string FindBrowserProgram ()
{
	return DG::FindChromiumExecutable ();
}

}
