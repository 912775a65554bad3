// Library part files and package manifests: the one reader and the one writer of the stand-in's
// own part file format (an XML document, README.md beside this file describes it). Every call that
// writes or loads a part goes through these. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <string>

namespace acstub::model {

// The file name extension of part files; the loader takes these (and PNG images, as picture parts).
constexpr const char* PartFileExtension = ".gsm";
constexpr const char* PackageManifestName = "package.xml";

// The text of a part file: the record's type, document name and unique ids, the placeable flag,
// A, B and the parameters, the content (scripts, metadata, pictures, 2D symbol, custom sections)
// and what the stand-in takes from a part when placing it (offsets, hotspots, parameter rules).
std::string PartFileText (const LibraryPartData& data);
// Reads a part file's text into data (its record, parameters and content; not its index, file or
// library flags). False with a message naming what does not read; data is then unchanged.
bool ParsePartFile (const std::string& text, LibraryPartData& data, std::string& problem);

// The same on disk. Writing goes through a file beside the target that replaces it at once, so a
// failed write leaves the old file as it was; APIERR_GENERAL when the file cannot be written.
GSErrCode WritePartFile (const std::string& path, const LibraryPartData& data);
// APIERR_BADID when there is no such file, APIERR_BADPARS for a file that is not a part file.
GSErrCode ReadPartFile (const std::string& path, LibraryPartData& data, std::string* problem = nullptr);

// A PNG image file loaded as a picture part (kind APILib_PictID, file kind 1), named after the file.
bool IsPictureFile (const std::string& path);
GSErrCode ReadPictureFile (const std::string& path, LibraryPartData& data);

// Package manifests ("package.xml" in the package's folder).
std::string PackageManifestText (const PackageManifest& manifest);
bool ParsePackageManifest (const std::string& text, PackageManifest& manifest, std::string& problem);
// True with the manifest when the folder holds one that reads.
bool ReadPackageManifest (const std::string& folder, PackageManifest& manifest);
GSErrCode WritePackageManifest (const std::string& folder, const PackageManifest& manifest);

// The digest a part keeps of its password: the password itself is never stored.
std::string PasswordDigest (const GS::UniString& password);

// Base64 of bytes (one line) and back; false for text that is not base64.
std::string EncodePartBytes (const std::string& bytes);
bool DecodePartBytes (const std::string& text, std::string& bytes);

}
