#!/usr/bin/env python3
"""Checks the unity batches of a build: no two files of one batch may define a file-local function or
variable of the same name in the same namespace (nor one file-local and one visible), and no batched
source of the program may open a namespace with a using-directive. Either would let one file's name
reach the next file of its batch: an error at best, at worst a call that quietly picks the other file's
overload. A file that must keep such a name is listed in cmake/fora-do-lote.txt and compiled alone.

    python3 scripts/lotes.py BUILD_DIR

Exit 0 when every batch is clean, 1 with the offending pairs, 2 when the check cannot run."""

import collections
import glob
import os
import re
import shutil
import subprocess
import sys


def lotes(build):
    resultado = []
    for cxx in sorted(glob.glob(os.path.join(build, "**", "Unity", "unity_*_cxx.cxx"), recursive=True)):
        with open(cxx, encoding="utf-8") as f:
            fontes = re.findall(r'^#include "([^"]+)"', f.read(), re.M)
        if len(fontes) > 1:
            resultado.append((cxx, fontes))
    return resultado


def etiquetas(fontes):
    """(file, enclosing namespace, name, file-local) of every function and variable at namespace scope."""
    saida = subprocess.run(
        ["ctags", "--language-force=C++", "--kinds-C++=fv", "--fields=+KsZ", "--fields-C++=+{properties}",
         "-x", "--_xformat=%F\t%N\t%K\t%{scope}\t%{C++.properties}", "-o", "-", *fontes],
        check=True, capture_output=True, text=True).stdout
    for linha in saida.splitlines():
        partes = linha.split("\t")
        if len(partes) != 5:
            continue
        arquivo, nome, _tipo, escopo, propriedades = partes
        if re.fullmatch(r"[A-Z][A-Z0-9_]*", nome):
            continue  # a macro's use (TEST_P, ...) that the tagger takes for a function
        escopo = "" if escopo == "-" else escopo
        local = "__anon" in escopo or "static" in propriedades.split(",")
        espaco = re.sub(r"(::)?__anon[0-9a-f]+", "", escopo)
        yield arquivo, espaco, nome, local


DIRETIVA = re.compile(r"^ {0,4}using namespace [\w:]+\s*;", re.M)


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build = sys.argv[1]
    if shutil.which("ctags") is None:
        print("lotes: falta o programa ctags (Universal Ctags)", file=sys.stderr)
        return 2
    todos = lotes(build)
    if not todos:
        print("lotes: nenhum lote nesta compilação (QUORVEL_UNITY desligado?)")
        return 0
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problemas = []
    for cxx, fontes in todos:
        locais = collections.defaultdict(set)
        visiveis = collections.defaultdict(set)
        for arquivo, espaco, nome, local in etiquetas(fontes):
            (locais if local else visiveis)[(espaco, nome)].add(arquivo)
        for chave, arquivos in locais.items():
            outros = (arquivos | visiveis.get(chave, set()))
            if len(outros) > 1:
                nome = "::".join(p for p in chave if p)
                problemas.append(f"{nome}: " + " ~ ".join(os.path.relpath(a, raiz) for a in sorted(outros)))
        for fonte in fontes:
            rel = os.path.relpath(fonte, raiz)
            if not rel.startswith("src" + os.sep):
                continue
            with open(fonte, encoding="utf-8") as f:
                if DIRETIVA.search(f.read()):
                    problemas.append(f"using namespace: {rel}")
    for p in sorted(set(problemas)):
        print(p)
    if problemas:
        print(f"lotes: {len(set(problemas))} nomes passam de um arquivo ao outro do mesmo lote; "
              "renomeie-os ou ponha um dos arquivos em cmake/fora-do-lote.txt")
        return 1
    print(f"lotes: {len(todos)} lotes sem nomes em comum")
    return 0


if __name__ == "__main__":
    sys.exit(main())
