#!/usr/bin/env bash
# diodes.exe as a school gets it: a 64-bit Windows GUI program that needs no
# DLL beside it (only Windows' own), with the hamburger icon and the product's
# name and version in its resources.
# Usage: check_exe.sh diodes.exe diodes.ico VERSION
set -euo pipefail
exe=$1
ico=$2
version=$3
source "$(dirname "$0")/../../scripts/support.sh"

file "$exe" | grep -q 'PE32+ executable (GUI) x86-64' || fail "not a 64-bit GUI program: $(file "$exe")"

# Every DLL it imports must come with Windows.
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'a-z' 'A-Z' | sort -u)
[ -n "$dlls" ] || fail "no DLL imports found"
for dll in $dlls; do
    case $dll in
    KERNEL32.DLL | USER32.DLL | GDI32.DLL | ADVAPI32.DLL | SHELL32.DLL | OLE32.DLL | OLEAUT32.DLL | \
        COMDLG32.DLL | IMM32.DLL | WINMM.DLL | WS2_32.DLL | UXTHEME.DLL | DWMAPI.DLL | VERSION.DLL | \
        SHLWAPI.DLL | UUID.DLL | MSVCRT.DLL | USERENV.DLL | NETAPI32.DLL | MPR.DLL | D3D9.DLL | D3D11.DLL | \
        DXGI.DLL | D2D1.DLL | DWRITE.DLL | OPENGL32.DLL | WTSAPI32.DLL | SETUPAPI.DLL | AUTHZ.DLL | \
        API-MS-WIN-*.DLL | CRYPT32.DLL | SECUR32.DLL | NTDLL.DLL | SHCORE.DLL | COMCTL32.DLL) ;;
    *) fail "imports $dll, which Windows does not have" ;;
    esac
done

# The icon's image, as the .ico holds it after its 22-byte header, is in the
# program's resources byte for byte.
python3 - "$exe" "$ico" "$version" "$(dirname "$0")/.." <<'PYTHON' || fail "resources"
import struct, sys
sys.path.insert(0, sys.argv[4])
from expected import TABLE
exe = open(sys.argv[1], 'rb').read()
ico = open(sys.argv[2], 'rb').read()
count, = struct.unpack_from('<H', ico, 4)
assert count == 1, f'{count} images in the .ico'
size, offset = struct.unpack_from('<II', ico, 6 + 8)
image = ico[offset:offset + size]
assert len(image) == size and image in exe, 'the icon is not in the program'
# Each entry of the version information: its key, a NUL, padding to four
# bytes, its value and a NUL, all in UTF-16.
def entry(key, value):
    utf16 = lambda text: (text + '\0').encode('utf-16-le')
    return any(utf16(key) + padding + utf16(value) in exe for padding in (b'', b'\0\0'))
for key, value in (('ProductName', TABLE['product']), ('FileDescription', TABLE['product']),
                   ('ProductVersion', sys.argv[3]), ('FileVersion', sys.argv[3]),
                   ('OriginalFilename', 'diodes.exe')):
    assert entry(key, value), f'the version information has no {key} "{value}"'
PYTHON

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "diodes.exe imports only $(echo $dlls | wc -w) Windows DLLs and carries its icon and version"
