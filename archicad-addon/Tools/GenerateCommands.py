#!/usr/bin/env python3
"""Turns the declarative command lists (Resources/Commands) into C++: per group, the declarations
of its command classes and the ceremony every command shares (constructor, name, schemas, the
group's registration rows), and the registration table of all groups in order.

A small group is one list, Commands/<Group>.json, whose order is the table's. A large one is a
folder, Commands/<Group>/, with one list per capability (<Capability>.json, declarations in
Commands/<Group>/<Capability>/<Capability>Commands.hpp) and Order.json, the names of the group's
commands in the table's order: every listed command is named there once, and nothing else is.

A command's own source file then holds only its Execute and its helpers.

List entry fields:
  name            the JSON command name (required)
  version         the add-on version that added the command (required)
  description     the registered description (required)
  class           the C++ class; name + "Command" when absent
  base            the base class; CommandBase when absent (a listed class or a hand-written one)
  baseHeader      the header that declares a hand-written base
  baseArguments   the base constructor's arguments for a hand-written base
  commonSchema    false when no shared schema definitions are attached (CommandBase only)
  constructor     false for a class without a constructor of its own
  execute         false when Execute comes from the base
  inputSchema     the input schema; null for none; absent: CommandBase's none, or the base's
  responseSchema  the raw response schema, likewise
  declarations    further member declarations of the class, one line each
  headers         headers those declarations need
"""

import json
import os
import sys

EXECUTE = "GS::ObjectState Execute (const GS::ObjectState& parameters, GS::ProcessControl& processControl) const override;"
KNOWN = {"name", "version", "description", "class", "base", "baseHeader", "baseArguments", "commonSchema",
         "constructor", "execute", "inputSchema", "responseSchema", "declarations", "headers"}


def fail(message):
    sys.stderr.write("GenerateCommands: " + message + "\n")
    sys.exit(1)


def schema_text(schema):
    # Four-space indentation, keys in list order: the documentation shows these bytes.
    return json.dumps(schema, indent=4, ensure_ascii=False)


def literal(text):
    delimiter = "schema"
    while (")" + delimiter + '"') in text:
        delimiter += "_"
    return 'R"' + delimiter + "(" + text + ")" + delimiter + '"'


def c_string(text):
    return json.dumps(text, ensure_ascii=False)


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def load_list(path, group_name, all_classes):
    data = read_json(path)
    if data.get("group") != group_name:
        fail("%s names group %r, the table expects %r" % (path, data.get("group"), group_name))
    commands = data.get("commands", [])
    for entry in commands:
        unknown = set(entry) - KNOWN
        if unknown:
            fail("%s: %s has unknown fields %s" % (path, entry.get("name"), sorted(unknown)))
        for field in ("name", "version", "description"):
            if not isinstance(entry.get(field), str) or not entry[field]:
                fail("%s: an entry lacks %s" % (path, field))
        entry.setdefault("class", entry["name"] + "Command")
        entry.setdefault("base", "CommandBase")
        if entry["class"] in all_classes:
            fail("%s: class %s is listed twice" % (path, entry["class"]))
        all_classes[entry["class"]] = entry
    return data, commands


def load_capabilities(folder_path, group_name, all_classes):
    """The capability lists of a group folder, and the group's commands in Order.json's order."""
    order_path = os.path.join(folder_path, "Order.json")
    if not os.path.exists(order_path):
        fail("%s has no Order.json" % folder_path)
    order = read_json(order_path)
    if order.get("group") != group_name or not isinstance(order.get("order"), list):
        fail("%s: a group's order holds \"group\": %r and the list \"order\"" % (order_path, group_name))
    capabilities = []
    for name in sorted(os.listdir(folder_path)):
        if not name.endswith(".json") or name == "Order.json":
            continue
        path = os.path.join(folder_path, name)
        data, commands = load_list(path, group_name, all_classes)
        capability = name[:-len(".json")]
        if data.get("capability") != capability:
            fail("%s names capability %r, its file name %r" % (path, data.get("capability"), capability))
        capabilities.append((capability, commands))
    listed = {entry["name"]: entry for _, commands in capabilities for entry in commands}
    position = {}
    for name in order["order"]:
        if name in position:
            fail("%s names %s twice" % (order_path, name))
        if name not in listed:
            fail("%s names %s, which no capability of the group lists" % (order_path, name))
        position[name] = len(position)
    missing = sorted(set(listed) - set(position))
    if missing:
        fail("%s lacks %s" % (order_path, ", ".join(missing)))
    return capabilities, [listed[name] for name in order["order"]]


def ordered_for_declaration(commands):
    # A base listed in the same group is declared before the classes derived from it.
    by_class = {entry["class"]: entry for entry in commands}
    done, order = set(), []

    def visit(entry, trail):
        if entry["class"] in done:
            return
        if entry["class"] in trail:
            fail("class hierarchy loops at " + entry["class"])
        base = by_class.get(entry["base"])
        if base is not None:
            visit(base, trail | {entry["class"]})
        done.add(entry["class"])
        order.append(entry)

    for entry in commands:
        visit(entry, set())
    return order


def declare(entry):
    lines = ["class %s : public %s {" % (entry["class"], entry["base"]), "public:"]
    if entry.get("constructor", True):
        lines.append("\t%s ();" % entry["class"])
    lines.append("\tGS::String GetName () const override;")
    if "inputSchema" in entry:
        lines.append("\tGS::Optional<GS::UniString> GetInputParametersSchema () const override;")
    if "responseSchema" in entry:
        lines.append("\tGS::Optional<GS::UniString> GetRawResponseSchema () const override;")
    if entry.get("execute", True):
        lines.append("\t" + EXECUTE)
    for declaration in entry.get("declarations", []):
        lines.append("\t" + declaration)
    lines.append("};")
    return "\n".join(lines)


def schema_function(entry, function, key):
    value = entry[key]
    body = "\treturn {};" if value is None else "\treturn GS::UniString (%s);" % literal(schema_text(value))
    return "GS::Optional<GS::UniString> %s::%s () const\n{\n%s\n}" % (entry["class"], function, body)


def define(entry, all_classes):
    parts = []
    cls = entry["class"]
    if entry.get("constructor", True):
        if entry["base"] == "CommandBase":
            arguments = "CommonSchema::Used" if entry.get("commonSchema", True) else "CommonSchema::NotUsed"
        elif entry["base"] in all_classes:
            arguments = ""
        else:
            arguments = entry.get("baseArguments", "")
        parts.append("%s::%s () :\n\t%s (%s)\n{\n}" % (cls, cls, entry["base"], arguments))
    parts.append('GS::String %s::GetName () const\n{\n\treturn %s;\n}' % (cls, c_string(entry["name"])))
    if "inputSchema" in entry:
        parts.append(schema_function(entry, "GetInputParametersSchema", "inputSchema"))
    if "responseSchema" in entry:
        parts.append(schema_function(entry, "GetRawResponseSchema", "responseSchema"))
    return "\n\n".join(parts)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def generate_classes(folder, title, commands, all_classes):
    """The header declaring the commands' classes, and the source defining their ceremony."""
    header_path = "Commands/%s/%sCommands.hpp" % (folder, os.path.basename(folder))
    includes = ['#include "Framework/CommandBase.hpp"']
    for entry in commands:
        base = entry["base"]
        if base != "CommandBase" and base not in all_classes:
            if "baseHeader" not in entry:
                fail("%s: the hand-written base %s needs baseHeader" % (entry["name"], base))
            includes.append('#include "%s"' % entry["baseHeader"])
        elif base in all_classes and all_classes[base] not in commands:
            fail("%s: base %s is listed in another group or capability" % (entry["name"], base))
        for header in entry.get("headers", []):
            includes.append('#include "%s"' % header)
    includes = list(dict.fromkeys(includes))
    header = ["// Generated from the command list of \"%s\"; do not edit." % title, "#pragma once", ""]
    header += includes + [""]
    header += [declare(entry) + "\n" for entry in ordered_for_declaration(commands)]
    source = ["// Generated from the command list of \"%s\"; do not edit." % title, '#include "%s"' % header_path, ""]
    source += [define(entry, all_classes) + "\n" for entry in commands]
    return header_path, header, source


def rows_source(group_folder, commands):
    rows = ["\t{ &RegisterCommand<%s>, %s, %s }," % (e["class"], c_string(e["version"]), c_string(e["description"]))
            for e in commands]
    return ["namespace {\n\nconst CommandTableRow %sCommandRows[] = {\n%s\n};\n\n}\n" % (group_folder, "\n".join(rows)),
            "const CommandTableRow* Get%sCommandRows (size_t& rowCount)\n{\n\trowCount = std::size (%sCommandRows);\n"
            "\treturn %sCommandRows;\n}" % (group_folder, group_folder, group_folder)]


ROWS_DECLARATION = ["struct CommandTableRow;", "// The group's registration rows, in the table's order.",
                    "const CommandTableRow* Get%sCommandRows (size_t& rowCount);"]


def generate_group(folder, group_name, commands, all_classes, out_dir):
    header_path, header, source = generate_classes(folder, group_name, commands, all_classes)
    header += ROWS_DECLARATION[:2] + [ROWS_DECLARATION[2] % folder]
    write_if_changed(os.path.join(out_dir, header_path), "\n".join(header) + "\n")
    source.insert(2, '#include "Framework/CommandRegistration.hpp"')
    source += rows_source(folder, commands)
    write_if_changed(os.path.join(out_dir, "Commands/%s/%sCommands.cpp" % (folder, folder)), "\n".join(source) + "\n")


def generate_capability_group(folder, group_name, capabilities, ordered, all_classes, out_dir):
    headers = []
    for capability, commands in capabilities:
        title = "%s: %s" % (group_name, capability)
        path = "%s/%s" % (folder, capability)
        header_path, header, source = generate_classes(path, title, commands, all_classes)
        write_if_changed(os.path.join(out_dir, header_path), "\n".join(header) + "\n")
        write_if_changed(os.path.join(out_dir, "Commands/%s/%sCommands.cpp" % (path, capability)), "\n".join(source) + "\n")
        headers.append(header_path)
    source = ["// Generated from the command lists of \"%s\" and their order; do not edit." % group_name]
    source += ['#include "%s"' % header for header in headers] + ['#include "Framework/CommandRegistration.hpp"', ""]
    source += rows_source(folder, ordered)
    write_if_changed(os.path.join(out_dir, "Commands/%s/%sCommandRows.cpp" % (folder, folder)), "\n".join(source) + "\n")


def main():
    if len(sys.argv) != 3:
        fail("usage: GenerateCommands.py LIST_FOLDER OUTPUT_FOLDER")
    list_dir, out_dir = sys.argv[1], sys.argv[2]
    with open(os.path.join(list_dir, "Groups.json"), encoding="utf-8") as f:
        groups = json.load(f)
    all_classes, loaded = {}, []
    for group in groups:
        path = os.path.join(list_dir, group["folder"] + ".json")
        folder_path = os.path.join(list_dir, group["folder"])
        if os.path.exists(path) and os.path.isdir(folder_path):
            fail("%s is both a list and a folder of lists" % group["folder"])
        if os.path.isdir(folder_path):
            capabilities, commands = load_capabilities(folder_path, group["name"], all_classes)
        else:
            capabilities, commands = None, load_list(path, group["name"], all_classes)[1] if os.path.exists(path) else []
        loaded.append((group, capabilities, commands))
    listed = {g["folder"] + ".json" for g in groups} | {g["folder"] for g in groups} | {"Groups.json"}
    stray = sorted(set(n for n in os.listdir(list_dir) if n.endswith(".json") or os.path.isdir(os.path.join(list_dir, n))) - listed)
    if stray:
        fail("lists of no group: " + ", ".join(stray))
    names = {}
    for group, _, commands in loaded:
        for entry in commands:
            if entry["name"] in names:
                fail("command %s is listed twice" % entry["name"])
            names[entry["name"]] = group["name"]

    table = ["// Generated from the command lists; do not edit.", "// The registration table: every group in registration order.",
             '#include "Framework/CommandRegistration.hpp"', ""]
    for group, capabilities, commands in loaded:
        if capabilities is not None and commands:
            generate_capability_group(group["folder"], group["name"], capabilities, commands, all_classes, out_dir)
        elif commands:
            generate_group(group["folder"], group["name"], commands, all_classes, out_dir)
        if commands:
            table.append("const CommandTableRow* Get%sCommandRows (size_t& rowCount);" % group["folder"])
    table.append("\nnamespace {\n\nCommandTableGroup MakeGroup (const char* name, const CommandTableRow* (*rows) (size_t&))\n{\n"
                 "\tCommandTableGroup group { name, nullptr, 0 };\n\tif (rows != nullptr)\n\t\tgroup.rows = rows (group.rowCount);\n"
                 "\treturn group;\n}\n\n}\n")
    entries = ["\t\tMakeGroup (%s, %s)," % (c_string(g["name"]), ("&Get%sCommandRows" % g["folder"]) if c else "nullptr")
               for g, _, c in loaded]
    table.append("const CommandTableGroup* GetCommandTable (size_t& groupCount)\n{\n\tstatic const CommandTableGroup table[] = {\n"
                 + "\n".join(entries) + "\n\t};\n\tgroupCount = std::size (table);\n\treturn table;\n}")
    write_if_changed(os.path.join(out_dir, "Framework/CommandTable.cpp"), "\n".join(table) + "\n")
    # The folders of the groups that have commands, for the build to compile.
    write_if_changed(os.path.join(out_dir, "GeneratedGroups.txt"),
                     "".join(g["folder"] + "\n" for g, _, c in loaded if c))


if __name__ == "__main__":
    main()
