"""Prints an .xlsx file as JSON, read by openpyxl: every sheet's name, its cells (row and column
from 0, openpyxl's data type, the value, a date as its Excel serial, the number format, bold),
its column widths as stored in the file, its frozen pane's top-left cell and its autofilter's
range; and the document's title, subject and author."""
import json
import sys

import openpyxl
from openpyxl.utils.datetime import to_excel

book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for ws in book.worksheets:
    cells = []
    for row in ws.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            value = to_excel(cell.value) if cell.is_date else cell.value
            cells.append({"row": cell.row - 1, "col": cell.column - 1, "type": cell.data_type,
                          "value": value, "format": cell.number_format,
                          "bold": bool(cell.font and cell.font.b)})
    widths = [{"min": d.min, "max": d.max, "width": d.width}
              for d in ws.column_dimensions.values() if d.min is not None and d.customWidth]
    sheets.append({"name": ws.title, "cells": cells, "widths": widths, "freeze": ws.freeze_panes or "",
                   "filter": ws.auto_filter.ref or ""})
props = book.properties
json.dump({"sheets": sheets, "title": props.title or "", "subject": props.subject or "",
           "author": props.creator or ""}, sys.stdout)
