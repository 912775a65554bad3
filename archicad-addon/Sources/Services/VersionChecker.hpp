// The release check: once per Archicad start a worker thread asks the code hosting service for
// the latest release of the add-on; the main thread reads the outcome through the queries.
#pragma once

#include "GSRoot/Array.hpp"
#include "GSRoot/Owner.hpp"
#include "GSRoot/UniString.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace GS { class Thread; }

class VersionChecker {
public:
	// Filled by the worker; the texts are final once completed reads true.
	struct Result {
		std::atomic<bool> completed { false };
		GS::UniString latestVersion;
		GS::UniString addOnAssetName;
		GS::UniString addOnAssetUrl;		// empty: the latest release has no build for this Archicad
		GS::UniString installerUrl;
		bool tagRead = false;			// the service answered with a release
		bool assetsRead = false;		// its asset list was walked to the end, or to both finds
	};

	class CheckTask;
	// The worker's request in flight, which the main thread cuts when the add-on is unloaded.
	class PendingRequest;

	static void CreateInstance (UInt16 archicadMainVersion);
	static void StartCheck (const std::function<void ()>& onCompleted);
	// Called when the add-on is unloaded: no callback runs after it, and the worker has ended.
	static void Shutdown ();

	static bool IsCheckCompleted ();
	// The finished check could not tell whether a newer release is there for this Archicad: the
	// service was not reached, gave no release, or its asset list broke before the build for
	// this Archicad was found. The other queries then give their empty answers.
	static bool IsCheckFailed ();
	static bool IsUsingLatestVersion ();
	static bool IsNewerVersionWithoutAddOn ();
	static const GS::UniString& LatestVersion ();
	static const GS::UniString& LatestVersionName ();
	static const GS::UniString& LatestInstallerDownloadUrl ();
	static UInt16 ArchicadMainVersion ();
	static const Result* GetCompletedResult ();

	// pending, when given, can cut the request from another thread; then nothing more is read.
	static void GetVersionFromGithub (UInt16 archicadMainVersion, Result& result, PendingRequest* pending = nullptr);

	~VersionChecker ();

private:
	explicit VersionChecker (UInt16 archicadMainVersion);

	UInt16 archicadMainVersion;
	std::shared_ptr<Result> result;
	bool started = false;
	GS::Owner<GS::Thread> thread;
	std::shared_ptr<PendingRequest> pendingRequest;
	// Cleared on shutdown; a completion posted before that finds it cleared and stays silent.
	std::shared_ptr<std::atomic<bool>> alive;
};

namespace VersionCompare {

GS::Array<UInt32> ParseVersion (const std::string& text);
// Whether version a is not newer than version b; equal versions are not newer.
bool IsVersionNotNewerThan (const std::string& a, const std::string& b);

}
