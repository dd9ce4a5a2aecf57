import Kit

CodeFrame {
    title: "کد معرف"
    hero: "gifts/invitation"
    tone: Theme.referral
    hint: "کد دوستت رو وارد کن و سکه بگیر!"
    placeholder: "کد دوستت"
}
