#!/usr/bin/env python3
"""Writes every command code of the public command headers as a C++ list, so that a fuzzer can name any of them."""
import re
import sys

ausgabe, *koepfe = sys.argv[1:]
zeilen = []
for kopf in koepfe:
    text = re.sub(r"//[^\n]*|/\*.*?\*/", "", open(kopf, encoding="utf-8").read(), flags=re.S)
    for name, rumpf in re.findall(r"enum class (\w+)\s*:\s*std::uint32_t\s*\{(.*?)\};", text, flags=re.S):
        for eintrag in rumpf.split(","):
            wort = eintrag.split("=")[0].strip()
            if re.fullmatch(r"[A-Za-z_]\w*", wort):
                zeilen.append(f"static_cast<std::uint32_t>({name}::{wort}),")
with open(ausgabe, "w", encoding="utf-8") as datei:
    datei.write("\n".join(zeilen) + "\n")
