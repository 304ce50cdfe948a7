#include "frmHelp.h"

using namespace forms;

frmHelp::frmHelp()
    : Form({
          .Caption = u"Пояснения",
          .BackColor = 0x00FFFFFF,
          .ScaleMode = 1,
          .BorderStyle = FixedSingle,
          .Icon = "kelmoran.ico",
          .MaxButton = false,
          .MinButton = false,
          .ClientWidth = 5370,
          .ClientHeight = 3555,
          .StartUpPosition = WindowsDefault,
      }),
      cmdExit(*this, {.Name = "cmdExit", .Left = 4080, .Top = 3120, .Width = 1215, .Height = 375,
                      .TabIndex = 0, .Caption = u"Понятно!"}),
      Image1(*this, {.Name = "Image1", .Left = 120, .Top = 120, .Width = 5160, .Height = 2760,
                     .Picture = "help.bmp"}) {
    cmdExit.Click.bind(this, &frmHelp::cmdExit_Click);
}

void frmHelp::cmdExit_Click() { Unload(); }
