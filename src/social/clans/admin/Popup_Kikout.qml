import Kit

RoleQuestion {
    title: "اخراج از گروه"
    tone: Theme.pomegranate
    mark: "ui/exit"
    question: "این بازیکن از گروه اخراج بشه؟"
    answer: "اخراج کن"
}
