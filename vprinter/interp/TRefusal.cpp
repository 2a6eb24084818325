/*
 * Maps each refusal kind to a fixed English name.
 */
#include "vprinter/interp/TRefusal.h"

const char* RefusalKindName(TRefusalKind kind) {
    switch (kind) {
        case TRefusalKind::FactoryPacket:
            return "factory packet";
        case TRefusalKind::RemoteMode:
            return "remote mode";
        case TRefusalKind::RasterBlock:
            return "raster block";
        case TRefusalKind::UnknownCommand:
            return "unknown command";
        case TRefusalKind::BadParameter:
            return "bad parameter";
        case TRefusalKind::TruncatedCommand:
            return "truncated command";
        case TRefusalKind::StrayBytes:
            return "stray bytes";
        case TRefusalKind::SkippedBytes:
            return "skipped bytes";
        case TRefusalKind::PageLimit:
            return "page limit";
    }
    // Reached only by a value that is no enumerator, such as a cast can make. With no default
    // label, the compiler can warn when a new kind has no case.
    return "?";
}
