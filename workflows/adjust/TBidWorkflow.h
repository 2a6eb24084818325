#pragma once

#include <string>
#include <vector>

#include "commands/ResultCode.h"

struct TBidItemRow;
class TPBid;
class TPrintWorkflows;
class TWorkflowFrontEnd;

// One Bi-D item's value: the item's id (TBidCatalogue) and the value as the technician gave it.
struct TBidValue {
    int item;
    std::string value;
    bool operator==(const TBidValue&) const = default;
};

// What became of one value of a write.
enum class TWriteOutcome { Written, Refused, NotReached };
struct TBidWritten {
    int item;
    TWriteOutcome outcome;
    std::string message;  // a refusal's message: "VSD2 Black value is wrong."
    bool operator==(const TBidWritten&) const = default;
};

// The "Bi-D adjustment" item's work, free of any window: the items the model has, the pattern
// print, and the write and read of the values at one PG selection (typ true for "Typ", false
// for "PG-"). Status lines, the result handler and the service record go through the front
// end; the values come in and go out as values.
class TBidWorkflow {
public:
    TBidWorkflow(TWorkflowFrontEnd& frontEnd, TPBid& bid, TPrintWorkflows& prints);

    // The items of the session's model at a PG selection, in page order.
    std::vector<const TBidItemRow*> Items(bool typ) const;

    // The pattern of the items given (ids); nothing given asks for an item.
    ResultCode Print(bool typ, const std::vector<int>& items);
    ResultCode PaperFeed();

    // Writes the values in page order, whatever order they come in. Nothing given asks for an
    // item and writes nothing (ResultOk). The first failure ends the write and is reported: a
    // value out of range is Refused with its message (ResultBidInput), a link failure leaves
    // its item NotReached; every item after it is NotReached. written has one entry per value
    // given, in page order. An item the model does not have is refused as out of range.
    ResultCode Write(bool typ, const std::vector<TBidValue>& values,
                     std::vector<TBidWritten>& written);
    // Reads every item of the PG selection; values in page order, empty after a failure.
    ResultCode Read(bool typ, std::vector<TBidValue>& values);

private:
    TWorkflowFrontEnd& frontEnd_;
    TPBid& bid_;
    TPrintWorkflows& prints_;
};
