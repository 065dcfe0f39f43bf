#!/usr/bin/python3
"""Prints the first sheet of a workbook as JSON, read by a spreadsheet library of its own.

    le_planilha.py PLANILHA [calculado]

{"valores": {A1: value}, "formatos": {A1: number format}, "negrito": [A1...], "bordas": {A1: "LRTB"},
 "mescladas": ["E5:F5", ...], "grade": bool, "zoom": int, "larguras": {"A": 13.16}}. Dates come as
"@data:ISO". With "calculado", formulas give the results a spreadsheet program saved.
"""
import datetime
import json
import sys

from openpyxl import load_workbook


def normal(v):
    if isinstance(v, (datetime.datetime, datetime.date)):
        return "@data:" + v.isoformat()
    return v


def main():
    planilha = sys.argv[1]
    calculado = len(sys.argv) > 2 and sys.argv[2] == "calculado"
    ws = load_workbook(planilha, data_only=calculado).worksheets[0]
    r = {"valores": {}, "formatos": {}, "negrito": [], "bordas": {}, "mescladas": sorted(str(m) for m in ws.merged_cells.ranges),
         "grade": ws.sheet_view.showGridLines is not False, "zoom": ws.sheet_view.zoomScale,
         "larguras": {k: v.width for k, v in ws.column_dimensions.items() if v.width}}
    for linha in ws.iter_rows():
        for c in linha:
            if c.value is not None:
                r["valores"][c.coordinate] = normal(c.value)
            if c.number_format and c.number_format != "General":
                r["formatos"][c.coordinate] = c.number_format
            if c.font is not None and c.font.b:
                r["negrito"].append(c.coordinate)
            b = c.border
            lados = "".join(k for k, lado in (("L", b.left), ("R", b.right), ("T", b.top), ("B", b.bottom))
                            if lado is not None and lado.style)
            if lados:
                r["bordas"][c.coordinate] = lados
    json.dump(r, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
