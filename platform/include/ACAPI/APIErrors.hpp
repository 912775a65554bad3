// Archicad's numeric error codes, as the add-on reports them.
#pragma once

#include "GSRoot/Definitions.hpp"

constexpr GSErrCode APIERR_GENERAL          = static_cast<GSErrCode> (0x81060001);
constexpr GSErrCode APIERR_MEMFULL          = static_cast<GSErrCode> (0x81060002);
constexpr GSErrCode APIERR_CANCEL           = static_cast<GSErrCode> (0x81060003);
constexpr GSErrCode APIERR_BADID            = static_cast<GSErrCode> (0x81060065);
constexpr GSErrCode APIERR_BADINDEX         = static_cast<GSErrCode> (0x81060066);
constexpr GSErrCode APIERR_BADNAME          = static_cast<GSErrCode> (0x81060067);
constexpr GSErrCode APIERR_BADPARS          = static_cast<GSErrCode> (0x81060068);
constexpr GSErrCode APIERR_BADDATABASE      = static_cast<GSErrCode> (0x8106006A);
constexpr GSErrCode APIERR_BADVALUE         = static_cast<GSErrCode> (0x81060070);
constexpr GSErrCode APIERR_NAMEALREADYUSED  = static_cast<GSErrCode> (0x810600E4);
constexpr GSErrCode APIERR_ATTREXIST        = static_cast<GSErrCode> (0x8106012D);
constexpr GSErrCode APIERR_LAYERLOCKED      = static_cast<GSErrCode> (0x8106012F);
constexpr GSErrCode APIERR_HIDDENLAYER      = static_cast<GSErrCode> (0x81060130);
constexpr GSErrCode APIERR_NOACCESSRIGHT    = static_cast<GSErrCode> (0x81060133);
// The classification item is not offered for the target (its visibility hides it there).
constexpr GSErrCode APIERR_CLASSIFICATIONNOTAVAILABLE = static_cast<GSErrCode> (0x81060135);
constexpr GSErrCode APIERR_BADPROPERTY      = static_cast<GSErrCode> (0x81060134);	// not found for its owner, no value, or not writable there
constexpr GSErrCode APIERR_NOTSUPPORTED     = static_cast<GSErrCode> (0x81060387);
constexpr GSErrCode APIERR_REFUSEDCMD       = static_cast<GSErrCode> (0x81060388);
// The object cannot be modified here (it comes from a hotlink, or Teamwork withholds the right).
constexpr GSErrCode APIERR_NOTEDITABLE      = static_cast<GSErrCode> (0x8106038A);
constexpr GSErrCode APIERR_NOTDONE          = static_cast<GSErrCode> (0x81060389);
constexpr GSErrCode APIERR_COMMANDFAILED    = static_cast<GSErrCode> (0x8106038C);
// Add-on communication: the called add-on is not loaded, or does not know the command.
constexpr GSErrCode APIERR_MODULNOTINSTALLED    = static_cast<GSErrCode> (0x810601F5);
constexpr GSErrCode APIERR_MODULCMDNOTSUPPORTED = static_cast<GSErrCode> (0x810601F6);
constexpr GSErrCode APIERR_BADELEMENTTYPE   = static_cast<GSErrCode> (0x81060069);
// An element of a kind that the call or command does not take.
constexpr GSErrCode APIERR_UNHANDLEDELEMKIND = static_cast<GSErrCode> (0x81060071);
constexpr GSErrCode APIERR_IRREGULARPOLY    = static_cast<GSErrCode> (0x81060072);
constexpr GSErrCode APIERR_NOMORE           = static_cast<GSErrCode> (0x810600CA);
constexpr GSErrCode APIERR_NOUSERDATA      = static_cast<GSErrCode> (0x810600DC);
constexpr GSErrCode APIERR_NEEDSUNDOSCOPE   = static_cast<GSErrCode> (0x810600E8);
// The element already holds the link that was to be added.
constexpr GSErrCode APIERR_LINKEXIST        = static_cast<GSErrCode> (0x810600DD);
// The object was deleted before.
constexpr GSErrCode APIERR_DELETED          = static_cast<GSErrCode> (0x8106012E);
// The object belongs to another add-on.
constexpr GSErrCode APIERR_NOTMINE          = static_cast<GSErrCode> (0x81060132);
// No project is open.
constexpr GSErrCode APIERR_NOPLAN           = static_cast<GSErrCode> (0x810600CB);
// The database has no trace reference.
constexpr GSErrCode APIERR_NOTRACE          = static_cast<GSErrCode> (0x810600E1);
