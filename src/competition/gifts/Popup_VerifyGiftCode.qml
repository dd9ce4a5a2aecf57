import Kit

CodeFrame {
    title: "کد هدیه"
    hero: "gifts/coupon"
    tone: Theme.gift
    hint: "کدت رو وارد کن و جایزه‌ات رو بگیر!"
    placeholder: "کد هدیه"
}
