#pragma once

#include "catalogue/TBidCatalogue.h"
#include "catalogue/TModelCatalogue.h"

// What a third model brings to the catalogue, and nothing else: its model row (with another
// waste ink limit), one more Bi-D dot kind and one more Bi-D item that only it has. Added
// before anything reads the catalogue, as rows of the tables would be.
inline const TModelRow& AddThirdModel() {
    using C = TBidCatalogue;
    C::AddDotKind({20, "VSD4", 0x04, 0x14, 0xAA});
    C::Add({9, "vsd4-black", "VSD4 Black", 20, true, 0x3A, 0, 11, "VSD4 Black value is wrong.",
            "BidVSD4BkInputCheckBox", "BidVSD4BkInputEdit", "BidVSD4BkInputUpDown",
            "BidVSD4BkPrnRequestCheckBox", "ShowBid4BkPnl", nullptr});
    return TModelCatalogue::Add({0,
                                 "t520",
                                 "Corvel Photo T520",
                                 0x08,
                                 0xDA,
                                 "Oceania",
                                 {C::Vsd1Black, C::Vsd1Color, C::Vsd2Black, C::Vsd2Color,
                                  C::Vsd3Black, C::Vsd3Color, C::EcoBlack, C::EcoColor, 9},
                                 {15000, 30000, 40, 300, 400, 150, 100},
                                 "USB003"});
}
