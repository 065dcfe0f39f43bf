#!/usr/bin/python3
"""Writes the workbook templates of mascaras/ (run once after changing a layout).

    /usr/bin/python3 tools/mascaras/gera_mascaras.py mascaras/

Each template carries its headings and total formulas around the cells the program fills; the cells the
program writes are left empty (the program adds to what a grid cell holds, so a grid must start empty).
"""
import sys
from pathlib import Path

from openpyxl import Workbook
from openpyxl.styles import Alignment, Font
from openpyxl.utils import get_column_letter as letra

NEGRITO = Font(bold=True)
TITULO = Font(bold=True, size=14)


def cabecalho(ws, linha, coluna, texto):
    c = ws.cell(row=linha, column=coluna, value=texto)
    c.font = NEGRITO
    c.alignment = Alignment(horizontal="center", wrap_text=True)


def cma(destino):
    wb = Workbook()
    ws = wb.active
    ws.title = "Resumo"
    ws["A1"] = "RESUMO - ESTOQUE E MOVIMENTAÇÃO CMA"
    ws["A1"].font = TITULO
    cabecalho(ws, 3, 3, "ESTOQUE")
    cabecalho(ws, 3, 9, "MOVIMENTAÇÃO DO DIA")
    cabecalho(ws, 3, 14, "AGENDAMENTOS DO DIA")
    titulos = {1: "TIPO", 3: "OK AL/CF", 4: "OK CG/OU", 5: "AVARIADO CG/OU", 6: "AVARIADO AL/CF", 7: "VENDA",
               8: "TOTAL ESTOQUE", 9: "SAÍDA EXP. AL/CF", 10: "SAÍDA EXP. CG/OU", 11: "ENTRADA DESCARGA",
               12: "SAÍDA EMBARQUE", 13: "ENTRADA DEVOLUÇÃO", 14: "AGEND. AL/CF", 15: "AGEND. CG/OU"}
    for col, texto in titulos.items():
        cabecalho(ws, 5, col, texto)
    for linha, texto in ((16, "TEU DRY"), (17, "BOX DRY"), (18, "BOX RF")):
        ws.cell(row=linha, column=1, value=texto).font = NEGRITO
    # Column H is never filled by the program: the stock total of each line.
    for linha in range(6, 19):
        ws.cell(row=linha, column=8, value=f"=SUM(C{linha}:G{linha})")
    ws.cell(row=19, column=1, value="TOTAL BOX").font = NEGRITO
    for col in list(range(3, 9)) + list(range(9, 16)):
        ws.cell(row=19, column=col, value=f"={letra(col)}17+{letra(col)}18")
    ws.column_dimensions["A"].width = 14
    wb.save(destino / "Resumo - Estoque e Movimentacao CMACGM.xlsx")


def hpl(destino):
    wb = Workbook()
    ws = wb.active
    ws.title = "Daily"
    ws["A1"] = "HPL - DAILY STOCK AND MOVES"
    ws["A1"].font = TITULO
    ws["F3"] = "Depot:"
    grade = {5: "20' DC/SV 1st <30t", 6: "20' DC/SV 1st >=30t", 8: "20' DC/SV 2nd <30t", 9: "20' DC/SV 2nd >=30t",
             12: "20' OT", 14: "20' PL", 15: "20' FR", 18: "20' RF", 21: "40' DC/DV 1st", 22: "40' DC/DV 2nd",
             23: "40' HC/FH 1st", 24: "40' HC/FH 2nd", 28: "40' OT", 31: "40' RF", 33: "40' FR", 37: "40' RH/HR"}
    for col, texto in grade.items():
        cabecalho(ws, 7, col, texto)
    condicoes = {9: "Awaiting survey", 10: "Awaiting estimate", 11: "Awaiting approval / insurer",
                 14: "Without PTI", 15: "Machinery repair", 17: "Awaiting repair", 18: "Available",
                 19: "Sale / scrap", 20: "Off-hire", 21: "EB"}
    for linha, texto in condicoes.items():
        ws.cell(row=linha, column=1, value=texto)
    ws.cell(row=23, column=1, value="TOTAL").font = NEGRITO
    for col in grade:
        ws.cell(row=23, column=col, value=f"=SUM({letra(col)}9:{letra(col)}21)")
    ws.cell(row=32, column=1, value="Gate in of the day")
    ws.cell(row=33, column=1, value="Gate out of the day")
    ws.cell(row=34, column=1, value="Total moves").font = NEGRITO
    ws["F34"] = "=F32+F33"
    ws.column_dimensions["A"].width = 28
    wb.save(destino / "HPL_DAY.xlsx")


def zim(destino):
    wb = Workbook()
    ws = wb.active
    ws.title = "Inventario"
    ws["A1"] = "INVENTÁRIO ZIM"
    ws["A1"].font = TITULO
    titulos = ["CONTAINER", "TIPO", "TARA", "MGW", "FABRICAÇÃO", "CARGA", "ENTRADA", "STATUS ESTRUTURA",
               "STATUS MÁQUINA", "DIAS NO DEPOT", "DIAS NO STATUS", "DAMAGE"]
    for col, texto in enumerate(titulos, start=1):
        cabecalho(ws, 2, col, texto)
    ws["N1"] = "UNIDADES"
    ws["N2"] = "=COUNTA(B3:B100000)"
    ws["O1"] = "TOTAL DAMAGE"
    ws["O2"] = "=SUM(L3:L100000)"
    ws.column_dimensions["A"].width = 16
    ws.column_dimensions["G"].width = 17
    ws.column_dimensions["G"].number_format = "dd/mm/yyyy hh:mm"
    wb.save(destino / "INVENTARIO_ZIM.xlsx")


def nds(destino):
    wb = Workbook()
    ws = wb.active
    ws.title = "Estoque"
    ws["A1"] = "ESTOQUE DIÁRIO NDS"
    ws["A1"].font = TITULO
    ws["A5"] = "Depot:"
    titulos = {3: "20' <30480", 4: "20' >=30480", 5: "20' AL", 6: "40DC", 7: "40HC AL", 8: "40HC", 9: "20OT",
               10: "40OT", 11: "20FR", 12: "40FR", 13: "40PL", 14: "20RF", 15: "40RF", 16: "-", 17: "40HR",
               18: "40HR MÁQ.", 19: "TOTAL"}
    for col, texto in titulos.items():
        cabecalho(ws, 8, col, texto)
    condicoes = {9: "OK", 10: "WS / WE", 11: "TL", 12: "AR", 13: "AE / RE", 14: "VD", 15: "OF"}
    for linha, texto in condicoes.items():
        ws.cell(row=linha, column=1, value=texto)
        ws.cell(row=linha, column=19, value=f"=SUM(C{linha}:R{linha})")
    ws.cell(row=16, column=1, value="TOTAL").font = NEGRITO
    for col in range(3, 20):
        ws.cell(row=16, column=col, value=f"=SUM({letra(col)}9:{letra(col)}15)")
    wb.save(destino / "ESTOQUE_DIARIO_NILEDUTCH.xlsx")


def confirmacao_reparos(destino):
    """The repair-confirmation sheet: headings down to row 9, the units from row 10 (B the container)."""
    wb = Workbook()
    ws = wb.active
    ws.title = "Confirmacao"
    ws["A1"] = "CONFIRMAÇÃO DE REPAROS"
    ws["A1"].font = TITULO
    ws["C3"] = "Depot:"
    titulos = {2: "CONTAINER", 3: "TIPO", 4: "IMPORTAÇÃO", 5: "CLASSIFICAÇÃO", 6: "H/H", 7: "MATERIAL",
               8: "H/H UPG", 9: "UPGRADE", 10: "LAV. SIMPLES", 11: "LAV. QUÍMICA", 15: "H/H TP", 16: "MATERIAL TP",
               17: "LAV. SIMPLES TP", 18: "LAV. QUÍMICA TP", 22: "DATA", 29: "DATA REPARO"}
    for col, texto in titulos.items():
        cabecalho(ws, 9, col, texto)
    # The dates the program writes are serials: the columns carry their formats.
    ws.column_dimensions["V"].number_format = "dd/mm/yyyy"
    ws.column_dimensions["AC"].number_format = "dd/mm/yyyy hh:mm"
    ws.column_dimensions["B"].width = 16
    wb.save(destino / "Confirmacao_de_Reparos.xlsx")


if __name__ == "__main__":
    pasta = Path(sys.argv[1] if len(sys.argv) > 1 else "mascaras")
    pasta.mkdir(parents=True, exist_ok=True)
    for gera in (cma, hpl, zim, nds, confirmacao_reparos):
        gera(pasta)
