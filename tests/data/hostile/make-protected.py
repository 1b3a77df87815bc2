#!/usr/bin/python3
# Makes the password-protected spreadsheet the hostile-input tests read, with LibreOffice
# itself (through its UNO bridge): an ODS with the password "secret". (An XLSX with a password
# is a compound file; tests/support/hostileinputs.h makes one.)
#   apt-get install libreoffice-calc-nogui python3-uno
import os
import subprocess
import tempfile
import time

import uno
from com.sun.star.beans import PropertyValue

HERE = os.path.dirname(os.path.abspath(__file__))


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def main():
    with tempfile.TemporaryDirectory() as profile:
        office = subprocess.Popen(
            ["soffice", "--headless", "--invisible", "--norestore",
             f"-env:UserInstallation=file://{profile}",
             "--accept=pipe,name=vellumixprotect;urp;"])
        try:
            local = uno.getComponentContext()
            resolver = local.ServiceManager.createInstanceWithContext(
                "com.sun.star.bridge.UnoUrlResolver", local)
            for _ in range(60):
                try:
                    context = resolver.resolve(
                        "uno:pipe,name=vellumixprotect;urp;StarOffice.ComponentContext")
                    break
                except Exception:
                    time.sleep(0.5)
            desktop = context.ServiceManager.createInstanceWithContext(
                "com.sun.star.frame.Desktop", context)
            doc = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0,
                                               (prop("Hidden", True),))
            sheet = doc.Sheets.getByIndex(0)
            sheet.getCellByPosition(0, 0).setString("Name")
            sheet.getCellByPosition(0, 1).setString("Ann Avery")
            url = uno.systemPathToFileUrl(os.path.join(HERE, "protected.ods"))
            doc.storeToURL(url, (prop("FilterName", "calc8"), prop("Password", "secret")))
            doc.close(True)
            try:
                desktop.terminate()
            except Exception:
                pass  # the bridge goes down with the office
        finally:
            try:
                office.wait(timeout=30)
            except subprocess.TimeoutExpired:
                office.kill()


if __name__ == "__main__":
    main()
