// Feeds arbitrary bytes to the device list decoder and parser: decoding must end, every brand
// must list without failing, no device may be larger than a picture can be, and scrambling
// must give back every line it can carry.
#include "albums/PhoneListScrambling.h"
#include "albums/TZedudaPhoneList.h"
#include "codecs/TPictureLimits.h"
#include "fuzz/FuzzSupport.h"
#include "slideshow/StoredNames.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray plain = UnscramblePhoneList(input);
    QStringList lines;
    for (const QByteArray& line : plain.split('\n'))
        lines << DecodeStoredName(line);
    // The plain text itself as a list too, so the fuzzer reaches the brand and size rules.
    for (const QByteArray& line : input.split('\n'))
        lines << DecodeStoredName(line);
    // The input's own lines as the custom file too: pairs of a size line and a name.
    QStringList customLines;
    for (const QByteArray& line : input.split('\n'))
        customLines << DecodeStoredName(line);
    TZedudaPhoneList phones(QStringLiteral("/nonexistent"));
    phones.Parse(lines, customLines);
    FuzzCheck(!phones.Brands().isEmpty());
    for (int brand = 0; brand < phones.Brands().size(); ++brand)
        phones.DeviceNamesOfBrand(brand);
    for (const TZedudaPhone& phone : phones.Devices()) {
        FuzzCheck(phone.PhotoWidth >= 0 && phone.PhotoHeight >= 0);
        FuzzCheck((phone.PhotoWidth == 0 && phone.PhotoHeight == 0) ||
                  TPictureLimits::Allowed(phone.PhotoWidth, phone.PhotoHeight));
    }

    // Bytes 3 and 6 scramble to line ends and a line's own CR is a line end: those lines
    // cannot be carried; every other text comes back byte for byte.
    if (!input.contains('\r') && !input.contains('\x03') && !input.contains('\x06')) {
        QByteArray expected = input;
        if (!expected.isEmpty() && !expected.endsWith('\n'))
            expected += '\n';
        FuzzCheck(UnscramblePhoneList(ScramblePhoneList(input)) == expected);
    }
    return 0;
}
