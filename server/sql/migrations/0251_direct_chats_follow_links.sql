-- A direct chat with a student takes new messages only while the two are
-- linked (an accepted link, or the parent or school that made the account).
-- Chats opened before links needed accepting, and chats whose link has since
-- ended, are kept for reading (a parent can still look through them), but
-- neither side can write in them again until the student accepts a link.
create function private.may_write_direct(p_conversation uuid) returns boolean
  language sql stable security definer
  set search_path = ''
as $$
  with me as (select auth.uid() as id)
  select private.is_admin() or not exists (
    select 1
      from public.conversations c
      join public.conversation_members m on m.conversation_id = c.id
      cross join me
     where c.id = p_conversation and not c.is_group and m.member_id <> me.id
       and (private.is_student(me.id) or private.is_student(m.member_id))
       and not private.linked(me.id, m.member_id))
$$;

revoke all on function private.may_write_direct(uuid) from public, anon;
grant execute on function private.may_write_direct(uuid) to authenticated;

drop policy messages_insert on public.messages;
create policy messages_insert on public.messages for insert to authenticated
  with check (sender_id = (select auth.uid())
              and conversation_id in (select private.conversation_ids())
              and private.may_write_direct(conversation_id));
