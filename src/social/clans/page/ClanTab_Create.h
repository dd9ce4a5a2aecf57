/*
 * Holds the form's state: the chosen icon and city in fields, the texts and terms in the child
 * controls until the create button reads them.
 */
#pragma once

#include "social/clans/ClanIcon.h"
#include "social/clans/ClanTerms.h"

namespace nelka {

/// The tab in which a player founds a clan, for coins.
class ClanTab_Create : public Behaviour {
public:
    ClanTab_Create();

private:
    void OnEnable() override;
    void ChangeGroupIcon(int iconIndex);
    void ChangeTextLocation(const QString& newLoc);
    void PressCreateButton();
    void ClearForm();

    // An index into ClanContent's Icons, where 0 is the first.
    int selectedGroupIcon = 0;
    // The city as chosen, before ToFixFarsi changes it for the label.
    QString location;
    const ClanTerms& terms = Child<ClanTerms>("terms");
    const TextField GrroupNameInput = Child<TextField>("GrroupNameInput");
    const TextField GroupDescriptionInput = Child<TextField>("GroupDescriptionInput");
    const ClanIcon DefaultGroupIcon = Child<ClanIcon>("DefaultGroupIcon");
    const Label DefaultLocation = Child<Label>("DefaultLocation");
};

}  // namespace nelka
