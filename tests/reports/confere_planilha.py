#!/usr/bin/python3
"""Compares a filled workbook with its template, cell by cell, in a spreadsheet library of its own.

    confere_planilha.py MODELO PLANILHA ESPERADO.json [calculado]

ESPERADO maps A1 references to the values the program must have written (numbers, texts, null for an
emptied cell, "@data:ISO" for a date and time). Every other cell of the first sheet must hold what the
template holds. With "calculado", PLANILHA is a copy a spreadsheet program has recalculated and saved, and
ESPERADO holds formula results instead (only those cells are compared). Prints each difference; exits 1
when there is one.
"""
import datetime
import json
import sys

from openpyxl import load_workbook


def normal(v):
    if isinstance(v, datetime.datetime):
        return "@data:" + v.replace(microsecond=0).isoformat()
    if isinstance(v, bool):
        return v
    if isinstance(v, (int, float)):
        return float(v)
    if v == "":
        return None
    return v


def main():
    modelo, planilha, esperado_json = sys.argv[1:4]
    calculado = len(sys.argv) > 4 and sys.argv[4] == "calculado"
    with open(esperado_json, encoding="utf-8") as f:
        esperado = {k: normal(v) for k, v in json.load(f).items()}
    saida = load_workbook(planilha, data_only=calculado).worksheets[0]
    erros = []
    if not calculado:
        base = load_workbook(modelo).worksheets[0]
        linhas = max(base.max_row, saida.max_row)
        colunas = max(base.max_column, saida.max_column)
        for r in range(1, linhas + 1):
            for c in range(1, colunas + 1):
                ref = saida.cell(row=r, column=c).coordinate
                if ref in esperado:
                    continue
                a, b = normal(base.cell(row=r, column=c).value), normal(saida.cell(row=r, column=c).value)
                if a != b:
                    erros.append(f"{ref}: modelo {a!r}, planilha {b!r}")
    for ref, valor in esperado.items():
        obtido = normal(saida[ref].value)
        if obtido != valor:
            erros.append(f"{ref}: esperado {valor!r}, obtido {obtido!r}")
    for e in erros:
        print(e)
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main())
