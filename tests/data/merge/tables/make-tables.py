#!/usr/bin/python3
# Makes the workbooks and the database the table tests read, with real spreadsheet programs:
# openpyxl and xlsxwriter write XLSX, LibreOffice (soffice --headless) converts to ODS and XLSX,
# Python's sqlite3 writes the database. Run it here; the files are committed beside it.
#   apt-get install python3-openpyxl python3-xlsxwriter libreoffice-calc-nogui
import csv
import datetime
import os
import shutil
import sqlite3
import subprocess
import tempfile

import openpyxl
import xlsxwriter
from openpyxl.styles import Alignment

HERE = os.path.dirname(os.path.abspath(__file__))

FIRST = ["Ann", "Bruno", "Carla", "David", "Elena", "Farid", "Grace", "Hugo", "Ines", "Jonas"]
LAST = ["Avery", "Baker", "Chen", "Dunn", "Ellis"]
STREETS = ["Elm Street", "Oak Avenue", "Birch Road", "Maple Drive", "Cedar Court"]
TOWNS = [("Boston", "MA", "02134"), ("Newark", "NJ", "07102"), ("Hartford", "CT", "06103"),
         ("Austin", "TX", "78701"), ("Portland", "ME", "04101")]


def addresses():
    rows = []
    for i in range(50):
        town, state, zip_code = TOWNS[i % 5]
        since = datetime.date(2020, 1, 1) + datetime.timedelta(days=37 * i)
        rows.append({
            "Name": f"{FIRST[i % 10]} {LAST[i // 10]}",
            "Street": f"{10 + 7 * i} {STREETS[(i * 3) % 5]}",
            "City": town,
            "State": state,
            "Zip": zip_code,
            "Since": since,
            "Qty": (i % 3) + 1,
        })
    return rows


NAMES = ["Name", "Street", "City", "State", "Zip", "Since", "Qty"]


def shown(row, name):
    value = row[name]
    return value.strftime("%d.%m.%Y") if isinstance(value, datetime.date) else str(value)


def write_csv(rows):
    with open(os.path.join(HERE, "addresses.csv"), "w", newline="", encoding="utf-8") as f:
        out = csv.writer(f, lineterminator="\r\n")
        out.writerow(NAMES)
        for row in rows:
            out.writerow([shown(row, n) for n in NAMES])


def notes_rows():
    return [["Note", "Date"], ["The addresses are on the second sheet", "Checked"]]


def write_openpyxl(rows):
    book = openpyxl.Workbook()
    notes = book.active
    notes.title = "Notes"
    for r in notes_rows():
        notes.append(r)
    sheet = book.create_sheet("Addresses")
    sheet.append(NAMES)
    for row in rows:
        sheet.append([row[n] for n in NAMES])
        sheet.cell(row=sheet.max_row, column=6).number_format = "dd.mm.yyyy"
        sheet.cell(row=sheet.max_row, column=5).number_format = "@"
    book.save(os.path.join(HERE, "addresses-openpyxl.xlsx"))


def write_xlsxwriter(rows):
    # Constant memory: the rows go out as they are written, their strings inline.
    book = xlsxwriter.Workbook(os.path.join(HERE, "addresses-xlsxwriter.xlsx"),
                               {"constant_memory": True})
    notes = book.add_worksheet("Notes")
    for r, values in enumerate(notes_rows()):
        notes.write_row(r, 0, values)
    sheet = book.add_worksheet("Addresses")
    date = book.add_format({"num_format": "dd.mm.yyyy"})
    sheet.write_row(0, 0, NAMES)
    for r, row in enumerate(rows, start=1):
        sheet.write_string(r, 0, row["Name"])
        sheet.write_string(r, 1, row["Street"])
        sheet.write_string(r, 2, row["City"])
        sheet.write_string(r, 3, row["State"])
        # The ZIP code as a number kept at five digits by its format.
        sheet.write_number(r, 4, int(row["Zip"]), book.add_format({"num_format": "00000"}))
        sheet.write_datetime(r, 5, datetime.datetime.combine(row["Since"], datetime.time()), date)
        sheet.write_number(r, 6, row["Qty"])
    book.close()


def write_sqlite(rows):
    path = os.path.join(HERE, "addresses.sqlite")
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE notes (note TEXT)")
    db.execute("CREATE TABLE addresses (Name TEXT, Street TEXT, City TEXT, State TEXT, "
               "Zip TEXT, Since TEXT, Qty INTEGER)")
    db.executemany("INSERT INTO addresses VALUES (?, ?, ?, ?, ?, ?, ?)",
                   [[shown(row, n) if n != "Qty" else row[n] for n in NAMES] for row in rows])
    db.commit()
    db.close()


def write_features():
    # One quirk in each column: a merged header over two columns, a date in a built-in and in
    # a custom format, ZIP codes as text and as a zero-padded number, a part number, decimals,
    # a time, a boolean, an empty row, a formula's text, and a second sheet.
    book = openpyxl.Workbook()
    sheet = book.active
    sheet.title = "Features"
    sheet.append(["Name", "Phone", None, "Born", "Since", "Zip", "Zip5", "Part", "Price", "At",
                  "Member", "Label"])
    sheet.merge_cells("B1:C1")
    sheet["B1"].alignment = Alignment(horizontal="center")
    sheet.append(["Ann Avery", "555 0101", "555 0102", datetime.date(1987, 3, 9),
                  datetime.date(2027, 1, 5), "02134", 2134, "0042", 12.5,
                  datetime.time(14, 30), True, "=A2&\" (\"&F2&\")\""])
    sheet.append([])
    sheet.append(["Bruno Baker", "555 0201", None, datetime.date(2000, 12, 31),
                  datetime.date(1999, 7, 1), "07102", 7102, "0007", 3, datetime.time(9, 5),
                  False, "=A4&\" (\"&F4&\")\""])
    for r in (2, 4):
        sheet.cell(row=r, column=4).number_format = "mm-dd-yy"
        sheet.cell(row=r, column=5).number_format = "dd.mm.yyyy"
        sheet.cell(row=r, column=7).number_format = "00000"
        sheet.cell(row=r, column=9).number_format = "0.00"
        sheet.cell(row=r, column=10).number_format = "h:mm"
    second = book.create_sheet("Second")
    second.append(["Town", "Count"])
    second.append(["Boston", 3])
    second.append(["Newark", 4])
    path = os.path.join(HERE, "features-openpyxl.xlsx")
    book.save(path)
    return path


def soffice(source, target_ext, folder):
    subprocess.run(["soffice", "--headless", "--convert-to", target_ext, "--outdir", folder,
                    source], check=True, stdout=subprocess.DEVNULL)


def main():
    rows = addresses()
    write_csv(rows)
    write_openpyxl(rows)
    write_xlsxwriter(rows)
    write_sqlite(rows)
    features = write_features()
    with tempfile.TemporaryDirectory() as work:
        # LibreOffice computes the formulas and writes what each cell shows.
        soffice(os.path.join(HERE, "addresses-openpyxl.xlsx"), "ods", work)
        shutil.move(os.path.join(work, "addresses-openpyxl.ods"),
                    os.path.join(HERE, "addresses-libreoffice.ods"))
        soffice(os.path.join(HERE, "addresses-libreoffice.ods"), "xlsx", work)
        shutil.move(os.path.join(work, "addresses-libreoffice.xlsx"),
                    os.path.join(HERE, "addresses-libreoffice.xlsx"))
        soffice(features, "ods", work)
        shutil.move(os.path.join(work, "features-openpyxl.ods"),
                    os.path.join(HERE, "features-libreoffice.ods"))
        soffice(os.path.join(HERE, "features-libreoffice.ods"), "xlsx", work)
        shutil.move(os.path.join(work, "features-libreoffice.xlsx"),
                    os.path.join(HERE, "features-libreoffice.xlsx"))


if __name__ == "__main__":
    main()
