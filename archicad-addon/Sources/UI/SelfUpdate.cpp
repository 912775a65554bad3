// The self-update: offer the newer release, download its installer inside the process window,
// check the installer and start it. Everything here runs on Archicad's main thread.
#include "UI/SelfUpdate.hpp"

#include "Framework/AddOnResources.hpp"
#include "Framework/AddOnVersion.hpp"
#include "Services/ProcessControl.hpp"
#include "Services/ServiceSettings.hpp"
#include "Services/VersionChecker.hpp"
#include "Services/ZipArchiveReader.hpp"
#include "UI/InstallerDownload.hpp"

#include "Darwin/sysctl.hpp"
#include "Security/CodeSigning.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>
#include <unistd.h>

#ifndef ORVAK_INSTALLER_TEAM_ID
// This value applies when the build defines no team of its own. InstallerSigningTeam hands it to
// the signature check in StartInstaller, so an installer signed by another team is refused.
#define ORVAK_INSTALLER_TEAM_ID "ORVAKTEAM01"
#endif

namespace {

// The string list behind the update prompt in UpdateAddOn: string 1 is the title, 2 the format of
// the question, 3 to 5 the button texts.
constexpr short UpdateStringsResIdOfSelfUpdate = 32011;
constexpr const char* UpdateTitleOfSelfUpdate = "Orvak Update";
// The name the download is saved under. StartInstaller works from whatever archive location it is
// given, but it expects the application below to come out of that archive.
constexpr const char* InstallerArchiveNameOfSelfUpdate = "OrvakInstaller_Mac.zip";
constexpr const char* InstallerAppNameOfSelfUpdate = "OrvakInstaller.app";
constexpr const char* InstallerExecutableOfSelfUpdate = "Contents/MacOS/OrvakInstaller";
// Unpacking a large bundle may take a while; "open" returns once the application is launched.
constexpr UInt32 DittoTimeoutMsOfSelfUpdate = 300000;
constexpr UInt32 OpenTimeoutMsOfSelfUpdate = 30000;
// Both the size of the read buffer and the cap on what ExecutableStartRunsOnIntel looks at, so its
// answer depends on the first 4096 bytes alone.
constexpr size_t MachOReadLimitOfSelfUpdate = 4096;
// The Mach-O CPU type of x86-64. It is compared after the bytes are put in order, so one constant
// serves the big-endian universal table and the little-endian single header.
constexpr UInt32 CpuTypeX86_64OfSelfUpdate = 0x01000007;

// Set while the self-update runs: no script starts meanwhile. Only the main thread touches it.
bool isUpdatingAddOn = false;

// Set by the update that got past the re-entry test, cleared on every way out of it.
struct SelfUpdateFlagGuard {
	// The constructor sets the flag without testing it, so UpdateAddOn must test first. A guard
	// made during a running update would clear that update's flag when it goes out of scope.
	SelfUpdateFlagGuard () { isUpdatingAddOn = true; }
	~SelfUpdateFlagGuard () { isUpdatingAddOn = false; }
	// A copy would clear the flag a second time, possibly while another update holds it.
	SelfUpdateFlagGuard (const SelfUpdateFlagGuard&) = delete;
	SelfUpdateFlagGuard& operator= (const SelfUpdateFlagGuard&) = delete;
};

GS::UniString ReleasePageOfSelfUpdate ()
{
	return GitHubWebSite () + GS::UniString ("/Fernholt/orvak-archicad-automation/releases/latest");
}

void UpdateErrorAlert (const GS::UniString& message, const GS::UniString& detail)
{
	DGAlert (DG_ERROR, UpdateTitleOfSelfUpdate, message, detail, "OK", "", "");
}

GS::UniString PathOfSelfUpdate (const IO::Location& location)
{
	GS::UniString path;
	location.ToPath (&path);
	return path;
}

UInt32 SelfUpdateBigEndian32 (const unsigned char* bytes)
{
	// Each byte is widened before the shift, because an unsigned char promotes to a signed int and
	// 0xCA shifted by 24 does not fit one. The bytes CA FE BA BE give 0xCAFEBABE.
	return (UInt32 (bytes[0]) << 24) | (UInt32 (bytes[1]) << 16) | (UInt32 (bytes[2]) << 8) | UInt32 (bytes[3]);
}

UInt32 SelfUpdateLittleEndian32 (const unsigned char* bytes)
{
	// The first byte is the lowest: 07 00 00 01 gives 0x01000007.
	return UInt32 (bytes[0]) | (UInt32 (bytes[1]) << 8) | (UInt32 (bytes[2]) << 16) | (UInt32 (bytes[3]) << 24);
}

// ---- the archive's entries ------------------------------------------------------------------

// Absolute, or with a ".." component: an unpacker would write outside the target folder. A
// backslash counts as a separator too, since some unpackers read it as one.
bool IsUnsafeInstallerZipEntryName (const std::string& name)
{
	if (!name.empty () && (name[0] == '/' || name[0] == '\\'))
		return true;
	size_t begin = 0;
	// The bound includes the end of the name, where the component after a trailing separator is
	// empty. The loop still ends there, since begin then moves past the size.
	while (begin <= name.size ()) {
		// Without a further separator the search gives npos, which min turns into the end of the
		// name. For "a/../b" the components are "a" (0 to 1) and ".." (2 to 4), which is a match;
		// "a..b" is one component and passes.
		const size_t end = std::min (name.find_first_of ("/\\", begin), name.size ());
		if (name.compare (begin, end - begin, "..") == 0)
			return true;
		begin = end + 1;
	}
	return false;
}

// ---- the installer's executable --------------------------------------------------------------

bool SelfUpdateRunsTranslated ()
{
	// The query fills in 1 for a process that runs under Rosetta. A system that does not know the
	// name makes the call fail, which counts as not translated.
	Int32 translated = 0;
	size_t size = sizeof (translated);
	return sysctlbyname ("sysctl.proc_translated", &translated, &size, nullptr, 0) == 0 && translated == 1;
}

bool SelfUpdateExecutableRunsOnIntel (const IO::Location& executable)
{
	IO::File file (executable);
	// A file that cannot be opened gives no evidence against the installer, so it passes like any
	// other undecided case.
	if (file.GetStatus () != NoError || file.Open (IO::File::ReadMode) != NoError)
		return true;
	unsigned char bytes[MachOReadLimitOfSelfUpdate];
	// Starting at 0 means that a read which reports no bytes ends in the "fewer than 8 bytes"
	// case, which passes, and the unfilled buffer is not examined.
	USize read = 0;
	file.ReadBin (reinterpret_cast<char*> (bytes), USize (sizeof (bytes)), &read);
	return ExecutableStartRunsOnIntel (bytes, read);
}

// Names and values alternate, and StartInstaller appends them in this order. If the add-on's own
// location is not available, the value after "--addOnFile" is an empty string.
GS::Array<GS::UniString> InstallerArgumentsOfSelfUpdate ()
{
	IO::Location ownLocation;
	GS::UniString ownPath;
	if (ACAPI_GetOwnLocation (&ownLocation) == NoError)
		ownLocation.ToPath (&ownPath);
	UInt16 port = 0;
	// Without a reported port the installer gets 0: it then cannot reach Archicad's JSON interface.
	if (ACAPI_Command_GetHttpConnectionPort (&port) != NoError)
		port = 0;
	return {
		"--addOnFile", ownPath,
		"--versions", GS::UniString (std::to_string (VersionChecker::ArchicadMainVersion ())),
		"--archicadPort", GS::UniString (std::to_string (port)),
		"--archicadPid", GS::UniString (std::to_string (getpid ())),
	};
}

// The download inside the process window; the window closes when the download ends.
DownloadOutcome DownloadInstallerWithProgress (const IO::Location& target, GS::UniString& error)
{
	GS::UniString title (UpdateTitleOfSelfUpdate);
	Int32 phaseCount = 1;
	// The download does not depend on the window: when it cannot be opened, the file is still
	// fetched, but without progress or a way to cancel.
	const bool windowOpen = ACAPI_ProcessWindow_InitProcessWindow (&title, &phaseCount, 1) == NoError;
	if (windowOpen) {
		GS::UniString phase ("Downloading the Orvak Installer...");
		Int32 maxValue = 100;
		bool showPercent = true;
		ACAPI_ProcessWindow_SetNextProcessPhase (&phase, &maxValue, &showPercent);
	}
	Int32 shownPercent = 0;
	auto progress = [&] (unsigned long long received, unsigned long long total) {
		if (!windowOpen)
			return true;
		// A total of 0 gives nothing to divide by, so the percentage stays as it was. The cancel
		// test below still runs.
		if (total > 0) {
			// Whole percents, rounded down: 1,500,000 of 4,000,000 bytes gives 37. Reaching or
			// passing the total gives 100, so the value stays within the phase's maximum.
			Int32 percent = received >= total ? 100 : Int32 (received * 100ull / total);
			// The window is touched only when the whole percent changes; going from 37.2 to 37.8
			// percent sets nothing.
			if (percent != shownPercent) {
				shownPercent = percent;
				ACAPI_ProcessWindow_SetProcessValue (&percent);
			}
		}
		return ACAPI_ProcessWindow_IsProcessCanceled () != APIERR_CANCEL;
	};
	const DownloadOutcome outcome = DownloadBinaryFile (VersionChecker::LatestInstallerDownloadUrl (), target, progress, error);
	if (windowOpen)
		ACAPI_ProcessWindow_CloseProcessWindow ();
	return outcome;
}

}

GS::UniString InstallerSigningTeam ()
{
	return GS::UniString (ORVAK_INSTALLER_TEAM_ID);
}

bool IsUpdatingAddOn ()
{
	return isUpdatingAddOn;
}

bool CheckInstallerArchiveEntries (const IO::Location& archive, GS::UniString& reason)
{
	std::vector<ZipEntry> entries;
	GS::UniString damage;
	if (!ReadZipEntries (archive, entries, damage)) {
		reason = GS::UniString ("The installer archive ") + PathOfSelfUpdate (archive) + GS::UniString (" is damaged: ") + damage + ".";
		return false;
	}
	// One refused entry rejects the whole archive, and the reason names the first one found.
	for (const ZipEntry& entry : entries) {
		if (IsUnsafeInstallerZipEntryName (entry.name)) {
			reason = GS::UniString ("The installer archive ") + PathOfSelfUpdate (archive) +
					 GS::UniString (" holds an entry outside its folder: ") + GS::UniString (entry.name);
			return false;
		}
		// An unpacker recreates a link as it is, and a later entry below it is written wherever the
		// link points, before any signature is checked. The installer ships without links, pipes
		// or devices.
		if (entry.kind == ZipEntryKind::Link || entry.kind == ZipEntryKind::Other) {
			reason = GS::UniString ("The installer archive ") + PathOfSelfUpdate (archive) +
					 GS::UniString (entry.kind == ZipEntryKind::Link ? " holds a symbolic link: " : " holds an entry that is neither a file nor a folder: ") +
					 GS::UniString (entry.name);
			return false;
		}
	}
	return true;
}

bool ExecutableStartRunsOnIntel (const unsigned char* bytes, size_t count)
{
	// The magic number and the field after it take 4 bytes each, and both are read below.
	if (count < 8)
		return true;
	count = std::min (count, MachOReadLimitOfSelfUpdate);
	const UInt32 magic = SelfUpdateBigEndian32 (bytes);
	if (magic == 0xCAFEBABE || magic == 0xCAFEBABF) {
		// A universal file starts with an 8-byte header, followed by one entry per architecture:
		// 20 bytes each in the 32-bit form, 32 in the 64-bit form. All of these fields are
		// big-endian.
		const UInt64 entrySize = magic == 0xCAFEBABE ? 20 : 32;
		// Held in 64 bits so that the product below cannot wrap, even for the largest count the
		// file can state.
		const UInt64 entries = SelfUpdateBigEndian32 (bytes + 4);
		// The whole table must lie within the bytes at hand: two 20-byte entries need 8 + 40 = 48.
		// An empty or cut-off table decides nothing and passes.
		if (entries == 0 || 8 + entries * entrySize > count)
			return true;
		// The CPU type is the first field of an entry, so the entry's own offset is enough.
		for (UInt64 entry = 0; entry < entries; ++entry)
			if (SelfUpdateBigEndian32 (bytes + 8 + entry * entrySize) == CpuTypeX86_64OfSelfUpdate)
				return true;
		return false;
	}
	// The magic number of a 64-bit little-endian Mach-O file with a single architecture; its CPU
	// type follows in bytes 4 to 7. An arm64-only file therefore gives false.
	if (bytes[0] == 0xCF && bytes[1] == 0xFA && bytes[2] == 0xED && bytes[3] == 0xFE)
		return SelfUpdateLittleEndian32 (bytes + 4) == CpuTypeX86_64OfSelfUpdate;
	return true;
}

bool StartInstaller (const IO::Location& archive, const GS::Array<GS::UniString>& installerArguments, GS::UniString& error)
{
	IO::Location folder = archive;
	IO::Location application;
	const GS::UniString archivePath = PathOfSelfUpdate (archive);
	// Dropping the file name leaves the folder that is both the unpacking target and the place
	// where the application is expected.
	if (folder.DeleteLastLocalName () != NoError) {
		error = GS::UniString ("Failed to extract ") + archivePath;
		return false;
	}
	application = folder;
	application.AppendToLocal (IO::Name (InstallerAppNameOfSelfUpdate));
	const GS::UniString applicationPath = PathOfSelfUpdate (application);

	// Looked at before anything is unpacked: a crafted entry could land outside the folder.
	if (!CheckInstallerArchiveEntries (archive, error))
		return false;

	bool extracted = false;
	// The application is looked for only after ditto has succeeded, and it must exist: an archive
	// can unpack well and still not hold it under the expected name.
	if (!RunAndWait ("/usr/bin/ditto", GS::Array<GS::UniString> { "-x", "-k", archivePath, PathOfSelfUpdate (folder) }, DittoTimeoutMsOfSelfUpdate) ||
		IO::fileSystem.Contains (application, &extracted) != NoError || !extracted) {
		error = GS::UniString ("Failed to extract ") + archivePath;
		return false;
	}

	GS::UniString signatureReason;
	// This comes after unpacking, because the check needs the bundle on disk, and before "open",
	// so nothing from the bundle is started until its signature names the expected team.
	if (OS::VerifyBundleSignature (application, InstallerSigningTeam (), &signatureReason) != NoError) {
		error = GS::UniString ("The signature of the Orvak Installer cannot be verified");
		error += signatureReason.IsEmpty () ? GS::UniString (".") : GS::UniString (": ") + signatureReason;
		return false;
	}

	if (!SelfUpdateRunsTranslated ()) {
		IO::Location executable = application;
		executable.AppendToLocal (IO::RelativeLocation (InstallerExecutableOfSelfUpdate));
		if (!SelfUpdateExecutableRunsOnIntel (executable)) {
			error = "This Orvak Installer does not run on Macs with an Intel processor.";
			return false;
		}
	}

	// "-n" starts a new instance even if one is already running. Everything after "--args" goes to
	// the application, so the installer's arguments must come last.
	GS::Array<GS::UniString> arguments { "-n", applicationPath, "--args" };
	for (const GS::UniString& argument : installerArguments)
		arguments.Push (argument);
	if (!RunAndWait ("/usr/bin/open", arguments, OpenTimeoutMsOfSelfUpdate)) {
		error = GS::UniString ("Failed to open ") + applicationPath;
		return false;
	}
	return true;
}

bool UpdateAddOn ()
{
	// A second request while one runs (a palette click during the download) does nothing, and
	// leaves the running update's flag alone: only the guard below clears it.
	if (isUpdatingAddOn)
		return true;
	SelfUpdateFlagGuard updating;

	if (VersionChecker::IsUsingLatestVersion ())
		return false;

	// The format takes two strings in this order: the running version, then the offered one.
	const GS::UniString prompt = GS::UniString::Printf (LoadResourceString (UpdateStringsResIdOfSelfUpdate, 2), AddOnVersion,
														VersionChecker::LatestVersion ().ToPrintf ());
	const short answer = DGAlert (DG_WARNING, LoadResourceString (UpdateStringsResIdOfSelfUpdate, 1), prompt,
								  LoadResourceString (UpdateStringsResIdOfSelfUpdate, 3), LoadResourceString (UpdateStringsResIdOfSelfUpdate, 4),
								  LoadResourceString (UpdateStringsResIdOfSelfUpdate, 5), "");
	// DGAlert returns the number of the pressed button, so only the first one goes on.
	if (answer != 1)
		return false;

	if (VersionChecker::LatestInstallerDownloadUrl ().IsEmpty ()) {
		UpdateErrorAlert ("The Orvak Installer is missing from the latest release.",
						  GS::UniString ("Download the update from ") + ReleasePageOfSelfUpdate ());
		return false;
	}

	const GS::UniString processIdText (std::to_string (getpid ()));
	IO::Location folder;
	GS::UniString error;
	if (!CreateInstallerFolder (processIdText, folder, error)) {
		UpdateErrorAlert ("Failed to download the Orvak Installer.", error);
		return false;
	}
	IO::Location target = folder;
	target.AppendToLocal (IO::Name (InstallerArchiveNameOfSelfUpdate));

	// A cancelled download ends without a message, since the user asked for it; a failed one shows
	// its reason.
	switch (DownloadInstallerWithProgress (target, error)) {
		case DownloadOutcome::Cancelled:
			return false;
		case DownloadOutcome::Failed:
			UpdateErrorAlert ("Failed to download the Orvak Installer.", error);
			return false;
		case DownloadOutcome::Done:
			break;
	}

	// The arguments are gathered after the download, so the port is the one reported at this
	// moment.
	if (!StartInstaller (target, InstallerArgumentsOfSelfUpdate (), error)) {
		UpdateErrorAlert ("Failed to start the Orvak Installer.",
						  error + GS::UniString ("\n\nYou can also download the new version from ") + ReleasePageOfSelfUpdate () +
							  GS::UniString (" and replace the Add-On manually."));
		return false;
	}
	return true;
}
