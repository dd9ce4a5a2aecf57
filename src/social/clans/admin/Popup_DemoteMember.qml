import Kit

RoleQuestion {
    title: "برکناری معاون"
    tone: Theme.orange
    mark: "ui/arrow_down"
    question: "دیگه معاون نباشه؟ به‌عنوان عضو عادی توی گروه می‌مونه."
    answer: "برکنار کن"
}
