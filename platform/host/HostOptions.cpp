// archicad-host's command line.
#include "HostOptions.hpp"

#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <string_view>

// Turns the argument vector into one HostOptions value, or throws at the first argument it cannot
// accept. ParseHostOptions walks the arguments once from left to right, sending numeric values
// through the two parse helpers, which refuse a value rather than clamp it. Defaults that need the
// file system, and the check of the project path, wait until the loop has ended. Optional fields
// stay empty when their flag is absent, which leaves those defaults to the code that runs the
// host.
const char* const HostUsage =
	"usage: archicad-host [--addon MODULE] [--project FILE] [--port N] [--data-dir DIR] [--ac-version N]\n"
	"                     [--max-request-bytes N] [--language CODE] [--tool-dir DIR] [--check-model]\n"
	"  --addon MODULE   the add-on module to load (OrvakAddOn-AC30 beside the host unless given)\n"
	"  --project FILE   the project file to open (the embedded sample project unless given)\n"
	"  --port N         the port on 127.0.0.1 (the first free one from 19723 to 19744 unless given)\n"
	"  --data-dir DIR   the data folder (a fresh temporary one, removed when the host stops, unless given)\n"
	"  --ac-version N   the Archicad main version to report (the module's unless given)\n"
	"  --max-request-bytes N  the largest request body taken (512 MiB unless given)\n"
	"  --language CODE  the language version to run as: INT (unless given) or GER, whose projects have the BRI category\n"
	"  --tool-dir DIR   the folder that holds the stand-ins for the macOS tools /usr/bin/open and /usr/bin/ditto\n"
	"                   (as DIR/open and DIR/ditto); without it those tools do not exist\n"
	"  --check-model    check the model's invariants after every undoable step, undo and redo; a broken one\n"
	"                   fails the request (also on with ORVAK_CHECK_MODEL=1 in the environment)\n"
	"Ctrl+C or SIGTERM stops the host.\n";

namespace {

constexpr const char* DefaultModuleName = "OrvakAddOn-AC30";

UInt16 ParseNumber (std::string_view flag, std::string_view text)
{
	unsigned value = 0;
	auto [end, error] = std::from_chars (text.data (), text.data () + text.size (), value);
	// from_chars stops at the first character that is not a digit, so comparing end with the
	// text's end refuses "19723x". The range check must come before the cast: 65536 would wrap to
	// 0 in a UInt16.
	if (error != std::errc () || end != text.data () + text.size () || value < 1 || value > 65535)
		throw std::invalid_argument (std::string (flag) + " takes a number from 1 to 65535, not '" + std::string (text) + "'");
	return static_cast<UInt16> (value);
}

std::string DefaultAddOnModule ()
{
	// The link leads to the running executable, so the module is found beside it whatever the
	// working directory is.
	std::filesystem::path folder = std::filesystem::read_symlink ("/proc/self/exe").parent_path ();
	std::filesystem::path module = folder / (std::string (DefaultModuleName) + ".so");
	// The name without a suffix is the fallback and is returned unchecked; if neither file exists,
	// the failure surfaces only when the module is loaded.
	if (!std::filesystem::exists (module))
		module = folder / DefaultModuleName;
	return module.string ();
}

size_t ParseByteCount (std::string_view flag, std::string_view text)
{
	size_t value = 0;
	auto [end, error] = std::from_chars (text.data (), text.data () + text.size (), value);
	// Zero is refused, and a number too large for size_t comes back as an error instead of
	// wrapping.
	if (error != std::errc () || end != text.data () + text.size () || value < 1)
		throw std::invalid_argument (std::string (flag) + " takes a number of bytes, not '" + std::string (text) + "'");
	return value;
}

void CheckProjectFile (const std::string& path)
{
	if (!std::filesystem::is_regular_file (path))
		throw std::invalid_argument ("the project file does not exist: " + path);
}

}

HostOptions ParseHostOptions (int argc, char** argv)
{
	HostOptions options;
	for (int i = 1; i < argc; ++i) {
		std::string_view flag = argv[i];
		if (flag == "--help" || flag == "-h") {
			options.showHelp = true;
			// Parsing goes on after a help flag, so a bad argument later in the line still throws.
			continue;
		}
		if (flag == "--check-model") {
			options.checkModel = true;
			continue;
		}
		// Flags without a value were handled above, so whatever gets here needs a following
		// argument.
		if (i + 1 >= argc)
			throw std::invalid_argument (flag.starts_with ("--") ? std::string (flag) + " needs a value" : "unknown argument " + std::string (flag));
		// The next argument is consumed whatever it looks like: "--port --check-model" hands
		// "--check-model" to ParseNumber, which throws.
		std::string value = argv[++i];
		if (value.empty ())
			throw std::invalid_argument (std::string (flag) + " needs a value");
		if (flag == "--addon")
			options.addOnModule = value;
		else if (flag == "--project")
			options.projectFile = value;
		else if (flag == "--port")
			options.port = ParseNumber (flag, value);
		else if (flag == "--data-dir")
			options.dataFolder = value;
		else if (flag == "--ac-version")
			options.mainVersion = ParseNumber (flag, value);
		else if (flag == "--max-request-bytes")
			options.maxRequestBytes = ParseByteCount (flag, value);
		else if (flag == "--tool-dir") {
			std::error_code ec;
			if (!std::filesystem::is_directory (value, ec))
				throw std::invalid_argument ("the tool folder does not exist: " + value);
			// Made absolute so that a later change of working directory cannot redirect it; from
			// /home, "a/../b" becomes "/home/b".
			options.toolFolder = std::filesystem::absolute (value, ec).lexically_normal ().string ();
		}
		else if (flag == "--language") {
			if (value != "INT" && value != "GER")
				throw std::invalid_argument ("--language takes INT or GER, not '" + value + "'");
			options.languageVersion = value;
		}
		else
			throw std::invalid_argument ("unknown argument " + std::string (flag));
	}
	if (options.addOnModule.empty ())
		options.addOnModule = DefaultAddOnModule ();
	// A repeated flag overwrites the earlier value, so only the last project path is checked.
	if (options.projectFile.has_value ())
		CheckProjectFile (*options.projectFile);
	return options;
}
