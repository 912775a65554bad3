// File locations over the real file system: a NUL inside a path names no file, never a shorter one.
#include "InputOutput/Location.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

TEST (FileLocation, ANulInAPathOrNameIsRefused)
{
	const std::filesystem::path folder = std::filesystem::temp_directory_path () / ("orvak-location-" + std::to_string (::getpid ()));
	std::filesystem::create_directories (folder);
	const std::string prefix = (folder / "a").string ();

	// The text "<folder>/a\0b" read as a C string would be "<folder>/a".
	std::string withNul = prefix + std::string (1, '\0') + "b";
	IO::Location location { GS::UniString (withNul) };
	EXPECT_NE (location.AppendToLocal (IO::Name (GS::UniString ("file.js"))), NoError);

	IO::File file (location, IO::File::Create);
	EXPECT_NE (file.Open (IO::File::WriteMode), NoError);
	EXPECT_FALSE (std::filesystem::exists (prefix));

	IO::Location plain (GS::UniString (folder.string ().c_str ()));
	EXPECT_NE (plain.AppendToLocal (IO::Name (GS::UniString (std::string ("x\0y", 3)))), NoError);

	std::error_code ignored;
	std::filesystem::remove_all (folder, ignored);
}
