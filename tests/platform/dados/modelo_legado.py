# Writes modelo_legado.xlsx; modelo_legado.xls is LibreOffice's conversion of it:
#   python3 modelo_legado.py && soffice --headless --convert-to xls modelo_legado.xlsx
import openpyxl
from openpyxl.styles import Font, PatternFill, Border, Side, Alignment
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Resumo"
ws["A1"] = "Estoque do dia"
ws["A1"].font = Font(name="Arial", bold=True, size=14, color="FF0000")
ws["A1"].alignment = Alignment(horizontal="center", vertical="center")
ws.merge_cells("A1:D1")
ws["A3"] = "Total"
ws["A3"].border = Border(left=Side(style="thin"), right=Side(style="thin"), top=Side(style="medium"), bottom=Side(style="double"))
ws["B3"] = 1234.5
ws["B3"].number_format = "#,##0.00"
ws["C3"].fill = PatternFill("solid", fgColor="FFFF00")
ws["C3"].number_format = "0.0%"
ws.column_dimensions["B"].width = 30
ws.row_dimensions[3].height = 25
w2 = wb.create_sheet("Dados")
w2["A1"] = "Outra folha"
w2["A1"].font = Font(italic=True)
w2["B2"] = 7
w2.merge_cells("B2:C3")
wb.save("modelo_legado.xlsx")
