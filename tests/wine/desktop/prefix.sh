# A Russian Wine for Kelmoran.exe, as its users run it: sourced by the Wine desktop tests' helpers
# (lib.sh here) and by bench/run.sh.
#
# Wine's processes get the Russian locale (LC_ALL, LANG and a LOCPATH of the caller's own, where
# localedef has written ru_RU.UTF-8, so that the system's locales stay as they are); without a
# real locale Wine runs with code page 1252 whatever LANG says.

KW_LOCALE=

# kw_wine COMMAND...: runs a command of Wine's with the Russian locale.
kw_wine() { LOCPATH=$KW_LOCALE LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 "$@"; }

# kw_prepare_wine DIR: writes the locale into DIR/locale and makes a 32-bit Wine prefix in
# DIR/prefix, which WINEPREFIX then names, with the raster fonts of fonts-wine; the log goes to
# DIR/wineboot.log.
kw_prepare_wine() {
    export WINEPREFIX=$1/prefix WINEARCH=win32 WINEDEBUG=-all
    # No prompts to install Wine's Mono and Gecko: nothing here needs them.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    KW_LOCALE=$1/locale
    mkdir -p "$KW_LOCALE"
    localedef -i ru_RU -f UTF-8 "$KW_LOCALE/ru_RU.UTF-8" >"$1/localedef.log" 2>&1 ||
        { cat "$1/localedef.log"; return 1; }
    kw_wine wineboot --init >"$1/wineboot.log" 2>&1
    kw_wine wineserver -w
    # Debian's Wine does not put the fonts of fonts-wine into a new prefix, and GDI finds the
    # raster fonts only in the Windows folder's Fonts; the prefix's registry already names them.
    ln -s /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null
    return 0
}
