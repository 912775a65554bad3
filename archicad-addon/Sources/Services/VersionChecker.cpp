// The release check: its worker, the request it makes, and the queries the main thread asks.
#include "Services/VersionChecker.hpp"

#include "Framework/AddOnVersion.hpp"
#include "Services/ServiceSettings.hpp"

#include "GSRoot/MessageLoopExecutor.hpp"
#include "GSRoot/Thread.hpp"
#include "HTTP/Client.hpp"
#include "JSON/JDOM.hpp"

#include <algorithm>
#include <mutex>

namespace {

constexpr const char* LatestReleasePath = "/repos/Fernholt/orvak-archicad-automation/releases/latest";
constexpr const char* BrowserUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/135.0.0.0 Safari/537.36";
constexpr const char* InstallerAssetName = "OrvakInstaller_Mac.zip";
constexpr UInt32 ConnectionTimeoutMs = 15000;

GS::Owner<VersionChecker> instance;

const GS::UniString& EmptyText ()
{
	static const GS::UniString empty;
	return empty;
}

// The build of the add-on for this Archicad carries "AC<main version>_Mac" in its asset name.
GS::UniString AddOnAssetMarker (UInt16 archicadMainVersion)
{
	return GS::UniString ("AC" + std::to_string (archicadMainVersion) + "_Mac");
}

const GS::UniString& StringMember (const JSON::ObjectValue& object, const char* name)
{
	return JSON::Cast<JSON::StringValue> (object.GetMandatoryMember (name))->Get ();
}

// Takes the first asset built for this Archicad and the installer, in the order the release lists them.
void ReadAssets (const JSON::ArrayValue& assets, const GS::UniString& marker, VersionChecker::Result& result)
{
	const GS::UniString installerName (InstallerAssetName);
	for (const JSON::ValueRef& item : assets) {
		const JSON::ObjectValue& asset = *JSON::Cast<JSON::ObjectValue> (item);
		const GS::UniString& name = StringMember (asset, "name");
		if (result.addOnAssetUrl.IsEmpty () && name.Contains (marker)) {
			result.addOnAssetUrl = StringMember (asset, "browser_download_url");
			result.addOnAssetName = name;
		} else if (result.installerUrl.IsEmpty () && name == installerName) {
			result.installerUrl = StringMember (asset, "browser_download_url");
		}
		if (!result.addOnAssetUrl.IsEmpty () && !result.installerUrl.IsEmpty ())
			break;
	}
	result.assetsRead = true;
}

void ReadRelease (const JSON::ValueRef& root, const GS::UniString& marker, VersionChecker::Result& result)
{
	const JSON::ObjectValue& release = *JSON::Cast<JSON::ObjectValue> (root);
	result.latestVersion = JSON::Cast<JSON::StringValue> (release.GetMember ("tag_name"))->Get ();
	result.tagRead = true;
	ReadAssets (*JSON::Cast<JSON::ArrayValue> (release.GetMandatoryMember ("assets")), marker, result);
}

bool IsLatestNotNewerThanAddOn (const VersionChecker::Result& result)
{
	return VersionCompare::IsVersionNotNewerThan (result.latestVersion.ToCStr ().Get (), AddOnVersion);
}

// A release no newer than this add-on tells enough by its tag alone; a newer one only once its
// build for this Archicad was found or the whole asset list was read without it.
bool HasLearnedTheUpdateState (const VersionChecker::Result& result)
{
	if (!result.tagRead)
		return false;
	return IsLatestNotNewerThanAddOn (result) || !result.addOnAssetUrl.IsEmpty () || result.assetsRead;
}

}

// The worker makes one request at a time; whoever cancels holds the lock while cutting it, so
// the connection cannot go away meanwhile. A request begun after the cancel is never made.
class VersionChecker::PendingRequest {
public:
	bool Begin (HTTP::Client::ClientConnection& connection)
	{
		std::lock_guard lock (mutex);
		current = cancelled ? nullptr : &connection;
		return !cancelled;
	}

	void End ()
	{
		std::lock_guard lock (mutex);
		current = nullptr;
	}

	void Cancel ()
	{
		std::lock_guard lock (mutex);
		cancelled = true;
		if (current != nullptr)
			current->Cancel ();
	}

private:
	std::mutex mutex;
	HTTP::Client::ClientConnection* current = nullptr;
	bool cancelled = false;
};

namespace {

// Keeps the connection known to the canceller exactly as long as it lives.
class PendingRequestScope {
public:
	PendingRequestScope (VersionChecker::PendingRequest* pending, HTTP::Client::ClientConnection& connection) :
		pending (pending),
		admitted (pending == nullptr || pending->Begin (connection))
	{
	}
	~PendingRequestScope ()
	{
		if (pending != nullptr)
			pending->End ();
	}

	PendingRequestScope (const PendingRequestScope&) = delete;
	PendingRequestScope& operator= (const PendingRequestScope&) = delete;

	bool Admitted () const { return admitted; }

private:
	VersionChecker::PendingRequest* pending;
	bool admitted;
};

}

// The worker's body. It owns a share of the result, so the record outlives a checker that goes first.
class VersionChecker::CheckTask : public GS::Runnable {
public:
	class CompletedTask;

	CheckTask (UInt16 archicadMainVersion, std::shared_ptr<Result> result, std::function<void ()> onCompleted,
			   std::shared_ptr<std::atomic<bool>> alive, std::shared_ptr<PendingRequest> pending) :
		archicadMainVersion (archicadMainVersion),
		result (std::move (result)),
		onCompleted (std::move (onCompleted)),
		alive (std::move (alive)),
		pending (std::move (pending))
	{
	}

	void Run () override;

private:
	UInt16 archicadMainVersion;
	std::shared_ptr<Result> result;
	std::function<void ()> onCompleted;
	std::shared_ptr<std::atomic<bool>> alive;
	std::shared_ptr<PendingRequest> pending;
};

// Runs on the main loop; the checker may have been shut down since the task was posted.
class VersionChecker::CheckTask::CompletedTask : public GS::Runnable {
public:
	CompletedTask (std::function<void ()> onCompleted, std::shared_ptr<std::atomic<bool>> alive) :
		onCompleted (std::move (onCompleted)),
		alive (std::move (alive))
	{
	}

	void Run () override
	{
		if (alive->load (std::memory_order_acquire))
			onCompleted ();
	}

private:
	std::function<void ()> onCompleted;
	std::shared_ptr<std::atomic<bool>> alive;
};

void VersionChecker::CheckTask::Run ()
{
	try {
		GetVersionFromGithub (archicadMainVersion, *result, pending.get ());
	} catch (...) {
		// The check fails silently: whatever was read so far stands.
	}
	result->completed.store (true, std::memory_order_release);

	if (!onCompleted || !alive->load (std::memory_order_acquire))
		return;
	try {
		GS::MessageLoopExecutor ().Execute (std::make_shared<CompletedTask> (onCompleted, alive));
	} catch (...) {
		// Without the main loop there is nobody to tell.
	}
}

VersionChecker::VersionChecker (UInt16 archicadMainVersion) :
	archicadMainVersion (archicadMainVersion),
	result (std::make_shared<Result> ()),
	pendingRequest (std::make_shared<PendingRequest> ()),
	alive (std::make_shared<std::atomic<bool>> (true))
{
}

// The worker's request is cut first: a service that does not answer must not hold up quitting
// for the whole connection time-out.
VersionChecker::~VersionChecker ()
{
	alive->store (false, std::memory_order_release);
	pendingRequest->Cancel ();
	if (!thread.IsNull ())
		thread->Join ();
}

void VersionChecker::CreateInstance (UInt16 archicadMainVersion)
{
	Shutdown ();
	instance = GS::Owner<VersionChecker> (new VersionChecker (archicadMainVersion));
}

void VersionChecker::Shutdown ()
{
	instance = nullptr;
}

void VersionChecker::StartCheck (const std::function<void ()>& onCompleted)
{
	if (instance.IsNull () || instance->started)
		return;
	instance->started = true;

	try {
		auto task = std::make_shared<CheckTask> (instance->archicadMainVersion, instance->result, onCompleted, instance->alive,
												 instance->pendingRequest);
		instance->thread = GS::NewOwned<GS::Thread> (task, GS::UniString ("OrvakVersionCheck"));
		instance->thread->Start ();
	} catch (...) {
		// No worker: the check counts as done and found nothing.
		instance->result->completed.store (true, std::memory_order_release);
	}
}

const VersionChecker::Result* VersionChecker::GetCompletedResult ()
{
	if (instance.IsNull () || !instance->result->completed.load (std::memory_order_acquire))
		return nullptr;
	return instance->result.get ();
}

bool VersionChecker::IsCheckCompleted ()
{
	return GetCompletedResult () != nullptr;
}

bool VersionChecker::IsCheckFailed ()
{
	const Result* completed = GetCompletedResult ();
	return completed != nullptr && !HasLearnedTheUpdateState (*completed);
}

// True also when the check failed: there is no update to offer then, which the menu tells apart.
bool VersionChecker::IsUsingLatestVersion ()
{
	const Result* completed = GetCompletedResult ();
	if (completed == nullptr || completed->addOnAssetUrl.IsEmpty ())
		return true;
	return IsLatestNotNewerThanAddOn (*completed);
}

bool VersionChecker::IsNewerVersionWithoutAddOn ()
{
	const Result* completed = GetCompletedResult ();
	if (completed == nullptr || !completed->addOnAssetUrl.IsEmpty () || !HasLearnedTheUpdateState (*completed))
		return false;
	return !IsLatestNotNewerThanAddOn (*completed);
}

const GS::UniString& VersionChecker::LatestVersion ()
{
	const Result* completed = GetCompletedResult ();
	return completed != nullptr ? completed->latestVersion : EmptyText ();
}

const GS::UniString& VersionChecker::LatestVersionName ()
{
	const Result* completed = GetCompletedResult ();
	return completed != nullptr ? completed->addOnAssetName : EmptyText ();
}

const GS::UniString& VersionChecker::LatestInstallerDownloadUrl ()
{
	const Result* completed = GetCompletedResult ();
	return completed != nullptr ? completed->installerUrl : EmptyText ();
}

UInt16 VersionChecker::ArchicadMainVersion ()
{
	return !instance.IsNull () ? instance->archicadMainVersion : 0;
}

void VersionChecker::GetVersionFromGithub (UInt16 archicadMainVersion, Result& result, PendingRequest* pending)
{
	const GS::UniString marker = AddOnAssetMarker (archicadMainVersion);

	HTTP::Client::ClientConnection connection (GitHubApiEndpoint ());
	const PendingRequestScope scope (pending, connection);
	if (!scope.Admitted ())
		return;
	connection.SetTimeout (ConnectionTimeoutMs);
	connection.Connect ();

	HTTP::Client::Request request (HTTP::MessageHeader::Method::Get, LatestReleasePath, HTTP::MessageHeader::HTTPVersion::V1_1);
	request.GetRequestHeaderFieldCollection ().Add ("User-Agent", BrowserUserAgent);
	connection.Send (request);

	HTTP::Client::Response response;
	const JSON::ValueRef root = JSON::JDOMParser ().Parse (connection.BeginReceive (response));
	if (response.GetStatusCode () != HTTP::MessageHeader::StatusCode::OK) {
		connection.Close (false);
		return;
	}
	ReadRelease (root, marker, result);
	connection.Close (false);
}

namespace VersionCompare {

GS::Array<UInt32> ParseVersion (const std::string& text)
{
	auto isDigit = [] (char c) { return c >= '0' && c <= '9'; };
	GS::Array<UInt32> parts;
	size_t at = 0;
	while (at < text.size () && !isDigit (text[at]))
		++at;
	while (at < text.size () && isDigit (text[at])) {
		UInt32 number = 0;
		for (; at < text.size () && isDigit (text[at]); ++at)
			number = number * 10 + static_cast<UInt32> (text[at] - '0');	// an overlong run wraps
		parts.Push (number);
		if (at + 1 >= text.size () || text[at] != '.')
			break;
		++at;
	}
	return parts;
}

bool IsVersionNotNewerThan (const std::string& a, const std::string& b)
{
	const GS::Array<UInt32> partsA = ParseVersion (a);
	if (partsA.IsEmpty ())
		return true;
	const GS::Array<UInt32> partsB = ParseVersion (b);
	const USize length = std::max (partsA.GetSize (), partsB.GetSize ());
	for (UIndex i = 0; i < length; ++i) {
		const UInt32 numberA = i < partsA.GetSize () ? partsA[i] : 0;
		const UInt32 numberB = i < partsB.GetSize () ? partsB[i] : 0;
		if (numberA != numberB)
			return numberA < numberB;
	}
	return true;
}

}
